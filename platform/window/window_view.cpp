#include "platform/window/window_view.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/frame_fit.h"

namespace platform {

namespace {

// Never the offscreen or dummy drivers unless asked for by name: they would run the suite
// where nobody sees it.
bool StartVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C in the terminal acts as usual
  // The picture is scaled here already: the window system's own surface takes the changed
  // rows directly, with no GPU renderer (whose set-up would also make the window anew).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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

FrameBorders BordersOf(SDL_Window* w) {
  FrameBorders b;
  if (SDL_GetWindowBordersSize(w, &b.top, &b.left, &b.bottom, &b.right) != 0) b = FrameBorders{};
  return b;
}

}  // namespace

WindowView::~WindowView() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowView::Open() {
  if (!StartVideo()) return false;
  window_ = SDL_CreateWindow("PLAYR", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) return false;
  SDL_SetWindowMinimumSize(window_, 320, 240);
  PlaceFirstWindow();
  SDL_StartTextInput();
  return true;
}

void WindowView::PlaceFirstWindow() {
  SDL_Rect usable{0, 0, 1024, 768};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  placedWith_ = BordersOf(window_);
  const FrameRect r = FirstWindowRect(FrameRect{usable.x, usable.y, usable.w, usable.h}, placedWith_);
  SDL_SetWindowSize(window_, r.w, r.h);
  SDL_SetWindowPosition(window_, r.x, r.y);
}

void WindowView::SetTitle(std::string_view cp437) {
  if (window_ != nullptr) SDL_SetWindowTitle(window_, Utf8Of(cp437).c_str());
}

void WindowView::Show(const VideoState& v) {
  IndexedImage img = RenderScreen(v, true);
  const auto rgb = PaletteRgb(v);
  const std::uint32_t bar = EgaToRgb(v.overscan);
  const bool sameShape = shown_ && img.width == image_.width && img.height == image_.height && rgb == rgb_ &&
                         bar == barColour_;
  if (!sameShape) {
    image_ = std::move(img);
    rgb_ = rgb;
    barColour_ = bar;
    source_.resize(image_.pixels.size());
    for (std::size_t i = 0; i < source_.size(); ++i) source_[i] = rgb_[image_.pixels[i] & 15];
    if (!shown_) {
      SDL_ShowWindow(window_);
      shown_ = true;
      // Some window managers tell the borders only once the window is on screen: the
      // whole window, title bar included, must fit.
      const FrameBorders now = BordersOf(window_);
      if (now.top != placedWith_.top || now.left != placedWith_.left || now.bottom != placedWith_.bottom ||
          now.right != placedWith_.right) {
        PlaceFirstWindow();
      }
    }
    DrawAll();
    return;
  }
  // Only the rows that differ from the last frame.
  const auto w = static_cast<std::size_t>(image_.width);
  int first = -1, last = -1;
  for (int r = 0; r < image_.height; ++r) {
    const std::size_t at = static_cast<std::size_t>(r) * w;
    if (std::memcmp(&img.pixels[at], &image_.pixels[at], w) == 0) continue;
    if (first < 0) first = r;
    last = r;
    std::memcpy(&image_.pixels[at], &img.pixels[at], w);
    for (std::size_t i = at; i < at + w; ++i) source_[i] = rgb_[image_.pixels[i] & 15];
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
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, (barColour_ >> 16) & 0xFF, (barColour_ >> 8) & 0xFF, barColour_ & 0xFF));
  const FrameRect pr = PictureRect(s->w, s->h);
  if (scaler_.SrcWidth() != image_.width || scaler_.SrcHeight() != image_.height || scaler_.DstWidth() != pr.w ||
      scaler_.DstHeight() != pr.h) {
    scaler_ = AreaScaler(image_.width, image_.height, pr.w, pr.h);
    picture_.assign(static_cast<std::size_t>(std::max(pr.w, 0)) * static_cast<std::size_t>(std::max(pr.h, 0)), 0);
  }
  scaler_.Update(source_.data(), 0, image_.height - 1, picture_.data(), pr.w);
  if (pr.w > 0 && pr.h > 0) {
    auto* out = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(pr.y) * s->pitch +
                static_cast<std::size_t>(pr.x) * s->format->BytesPerPixel;
    SDL_ConvertPixels(pr.w, pr.h, SDL_PIXELFORMAT_RGB888, picture_.data(), pr.w * 4, s->format->format, out,
                      s->pitch);
  }
  SDL_UpdateWindowSurface(window_);
}

void WindowView::DrawRows(int first, int last) {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (s == nullptr) return;
  const FrameRect pr = PictureRect(s->w, s->h);
  if (scaler_.DstWidth() != pr.w || scaler_.DstHeight() != pr.h) {
    DrawAll();
    return;
  }
  const auto [begin, end] = scaler_.Update(source_.data(), first, last, picture_.data(), pr.w);
  if (end <= begin) return;
  auto* out = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(pr.y + begin) * s->pitch +
              static_cast<std::size_t>(pr.x) * s->format->BytesPerPixel;
  SDL_ConvertPixels(pr.w, end - begin, SDL_PIXELFORMAT_RGB888, &picture_[static_cast<std::size_t>(begin) * pr.w],
                    pr.w * 4, s->format->format, out, s->pitch);
  const SDL_Rect rect{pr.x, pr.y + begin, pr.w, end - begin};
  SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

}  // namespace platform
