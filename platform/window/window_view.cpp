#include "platform/window/window_view.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>

#include "platform/cp437.h"
#include "platform/frame_fit.h"

namespace platform {

namespace {

// The suite's name: the window's name until the first program gives its own, and its class, by
// which task bars and window lists may label it for the whole session.
constexpr const char* kSuiteName = "PLAYR";

// Never the offscreen or dummy drivers unless asked for by name: they would run the suite
// where nobody sees it.
bool StartVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C in the terminal acts as usual
  // The picture is scaled here already: the window system's own surface takes the changed
  // rows directly, with no GPU renderer (whose set-up would also make the window anew).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kSuiteName, 1);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kSuiteName, 1);
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
    // Without a compositor's name the Wayland library only complains on standard error.
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (name == "wayland" && (wayland == nullptr || *wayland == '\0')) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, name.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  return false;
}

std::string Utf8Of(std::string_view cp437) {
  std::string out;
  for (const char c : cp437) {
    const auto glyphs = Cp437Glyphs(static_cast<std::uint8_t>(c));
    const char32_t u = glyphs.empty() ? U'?' : glyphs[0];
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

// How long a window manager may take to say what frame it will add, and to give a shown
// window a new size.
constexpr std::chrono::milliseconds kFrameAnswerWait{250};
constexpr std::chrono::milliseconds kResizeWait{500};

FrameBorders BordersOf(SDL_Window* w) {
  FrameBorders b;
  if (SDL_GetWindowBordersSize(w, &b.top, &b.left, &b.bottom, &b.right) != 0) b = FrameBorders{};
  return b;
}

}  // namespace

WindowView::~WindowView() {
  x11_.reset();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowView::Open() {
  if (!StartVideo()) return false;
  window_ = SDL_CreateWindow(kSuiteName, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) return false;
  SDL_SetWindowMinimumSize(window_, 320, 240);
  x11_ = std::make_unique<X11Frame>(window_);
  // A window manager that says beforehand what frame it will add gets the window at its
  // final size at once; the others are measured once the window is shown.
  std::optional<FrameBorders> borders;
  if (x11_->ok()) borders = x11_->AskBorders(kFrameAnswerWait);
  PlaceFirstWindow(borders.value_or(x11_->ok() ? FrameBorders{} : BordersOf(window_)));
  SDL_StartTextInput();
  return true;
}

void WindowView::PlaceFirstWindow(const FrameBorders& borders) {
  SDL_Rect usable{0, 0, 1024, 768};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  placedWith_ = borders;
  const FrameRect area{usable.x, usable.y, usable.w, usable.h};
  const FrameRect r = FirstWindowRect(area, borders);
  if (x11_->ok()) {
    // The frame's corner is placed, as window managers take a window's place; SDL would place
    // the inside with the borders it happens to know.
    if (x11_->Place(r, borders, area, kResizeWait)) {
      SDL_PumpEvents();  // SDL takes in the new size before the window surface is made
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      if (w != r.w || h != r.h) SDL_SetWindowSize(window_, r.w, r.h);
    }
    return;
  }
  SDL_SetWindowSize(window_, r.w, r.h);
  SDL_SetWindowPosition(window_, r.x, r.y);
}

void WindowView::FitShownWindow() {
  const FrameBorders now = x11_->ok() ? x11_->MeasureBorders() : BordersOf(window_);
  if (now != placedWith_) PlaceFirstWindow(now);
}

void WindowView::SetTitle(std::string_view cp437) {
  if (window_ != nullptr) SDL_SetWindowTitle(window_, Utf8Of(cp437).c_str());
}

void WindowView::Show(const VideoState& v, RowSpan pixelRows) {
  const bool graphics = v.biosMode == kModeSvga16;
  const int width = graphics ? kScreenWidth : kTextPixelWidth;
  const int height = graphics ? kScreenHeight : kTextPixelHeight;
  const auto rgb = PaletteRgb(v);
  const std::uint32_t bar = EgaToRgb(v.overscan);
  const bool sameShape =
      shown_ && width == image_.width && height == image_.height && rgb == rgb_ && bar == barColour_;
  if (!sameShape) {
    RenderScreen(v, true, image_);
    rgb_ = rgb;
    barColour_ = bar;
    source_.resize(image_.pixels.size());
    for (std::size_t i = 0; i < source_.size(); ++i) source_[i] = rgb_[image_.pixels[i] & 15];
    if (!shown_) {
      SDL_ShowWindow(window_);
      shown_ = true;
      FitShownWindow();
    }
    DrawAll();
    return;
  }
  // Only the rows that differ from the last frame: in graphics mode the rows taken in, in text
  // mode the rows of the text drawn again that differ.
  const auto w = static_cast<std::size_t>(image_.width);
  int first = -1, last = -1;
  auto take = [&](int r, const std::uint8_t* row) {
    const std::size_t at = static_cast<std::size_t>(r) * w;
    if (first < 0) first = r;
    last = r;
    for (std::size_t i = 0; i < w; ++i) {
      image_.pixels[at + i] = row[i] & 15;
      source_[at + i] = rgb_[row[i] & 15];
    }
  };
  if (graphics) {
    for (int r = pixelRows.first; r <= pixelRows.last; ++r) take(r, &v.pixels[static_cast<std::size_t>(r) * w]);
  } else {
    RenderScreen(v, true, text_);
    for (int r = 0; r < image_.height; ++r) {
      const std::size_t at = static_cast<std::size_t>(r) * w;
      if (std::memcmp(&text_.pixels[at], &image_.pixels[at], w) != 0) take(r, &text_.pixels[at]);
    }
  }
  if (first >= 0) DrawRows(first, last);
}

void WindowView::Exposed() {
  if (shown_) SDL_UpdateWindowSurface(window_);
}

void WindowView::Resized() {
  if (shown_) DrawAll();
}

void WindowView::DrawAll() {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (s == nullptr) return;
  const FrameRect pr = PictureRect(s->w, s->h);
  const Uint32 bar = SDL_MapRGB(s->format, (barColour_ >> 16) & 0xFF, (barColour_ >> 8) & 0xFF, barColour_ & 0xFF);
  const SDL_Rect bars[] = {{0, 0, s->w, pr.y},
                           {0, pr.y + pr.h, s->w, s->h - pr.y - pr.h},
                           {0, pr.y, pr.x, pr.h},
                           {pr.x + pr.w, pr.y, s->w - pr.x - pr.w, pr.h}};
  for (const SDL_Rect& r : bars) {
    if (r.w > 0 && r.h > 0) SDL_FillRect(s, &r, bar);
  }
  Scale(s, pr, 0, image_.height - 1);
  SDL_UpdateWindowSurface(window_);
}

void WindowView::DrawRows(int first, int last) {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (s == nullptr) return;
  const FrameRect pr = PictureRect(s->w, s->h);
  const AreaScaler& scaler = ScalerOfMode();
  if (scaler.DstWidth() != pr.w || scaler.DstHeight() != pr.h) {
    DrawAll();
    return;
  }
  const auto [begin, end] = Scale(s, pr, first, last);
  if (end <= begin) return;
  const SDL_Rect rect{pr.x, pr.y + begin, pr.w, end - begin};
  SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

AreaScaler& WindowView::ScalerOfMode() { return image_.width == kTextPixelWidth ? textScaler_ : pixelScaler_; }

std::pair<int, int> WindowView::Scale(SDL_Surface* s, const FrameRect& pr, int first, int last) {
  if (pr.w <= 0 || pr.h <= 0) return {0, 0};
  AreaScaler& scaler = ScalerOfMode();
  if (scaler.SrcWidth() != image_.width || scaler.SrcHeight() != image_.height || scaler.DstWidth() != pr.w ||
      scaler.DstHeight() != pr.h) {
    scaler = AreaScaler(image_.width, image_.height, pr.w, pr.h);
    first = 0;
    last = image_.height - 1;
  }
  auto* at = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(pr.y) * s->pitch +
             static_cast<std::size_t>(pr.x) * s->format->BytesPerPixel;
  // A surface that holds pixels as the scaler makes them takes them directly.
  if (s->format->format == SDL_PIXELFORMAT_RGB888 && s->pitch % 4 == 0) {
    return scaler.Update(source_.data(), first, last, reinterpret_cast<std::uint32_t*>(at), s->pitch / 4);
  }
  picture_.resize(static_cast<std::size_t>(pr.w) * static_cast<std::size_t>(pr.h));
  const auto [begin, end] = scaler.Update(source_.data(), first, last, picture_.data(), pr.w);
  if (end > begin) {
    SDL_ConvertPixels(pr.w, end - begin, SDL_PIXELFORMAT_RGB888, &picture_[static_cast<std::size_t>(begin) * pr.w],
                      pr.w * 4, s->format->format, at + static_cast<std::size_t>(begin) * s->pitch, s->pitch);
  }
  return {begin, end};
}

}  // namespace platform
