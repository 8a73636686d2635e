#include "platform/sdl_front.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/pc_keys.h"
#include "platform/screen_image.h"
#include "platform/stderr_line.h"
#include "platform/utf8.h"

namespace platform {

namespace {

// While waiting for a key there is no deadline; the wait still wakes now and then.
constexpr int kIdleWaitMs = 1000;
constexpr int kMaxEventsPerDrain = 256;

[[noreturn]] void Fail(std::string_view what) {
  std::string line = "PLAYR: ";
  line.append(what);
  line.append(": ");
  line.append(SDL_GetError());
  WriteLineToStderr(line);
  std::exit(1);
}

KeyMods ModsOf(Uint16 mod) {
  return KeyMods{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

int FunctionKeyOf(SDL_Keycode sym) {
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<int>(sym - SDLK_F1) + 1;
  return 0;
}

std::optional<PcKey> PcKeyOf(SDL_Keycode sym, Uint16 mod) {
  switch (sym) {
    case SDLK_ESCAPE: return PcKey::Esc;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return PcKey::Enter;
    case SDLK_TAB: return PcKey::Tab;
    case SDLK_BACKSPACE: return PcKey::Backspace;
    case SDLK_UP: return PcKey::Up;
    case SDLK_DOWN: return PcKey::Down;
    case SDLK_LEFT: return PcKey::Left;
    case SDLK_RIGHT: return PcKey::Right;
    case SDLK_HOME: return PcKey::Home;
    case SDLK_END: return PcKey::End;
    case SDLK_PAGEUP: return PcKey::PgUp;
    case SDLK_PAGEDOWN: return PcKey::PgDn;
    case SDLK_INSERT: return PcKey::Ins;
    case SDLK_DELETE: return PcKey::Del;
    default: break;
  }
  if ((mod & KMOD_NUM) != 0) return std::nullopt;  // keypad digits then come as text
  switch (sym) {
    case SDLK_KP_8: return PcKey::Up;
    case SDLK_KP_2: return PcKey::Down;
    case SDLK_KP_4: return PcKey::Left;
    case SDLK_KP_6: return PcKey::Right;
    case SDLK_KP_7: return PcKey::Home;
    case SDLK_KP_1: return PcKey::End;
    case SDLK_KP_9: return PcKey::PgUp;
    case SDLK_KP_3: return PcKey::PgDn;
    case SDLK_KP_0: return PcKey::Ins;
    case SDLK_KP_PERIOD: return PcKey::Del;
    default: return std::nullopt;
  }
}

// The unshifted character of the key as the layout has it; the digit row by position, so
// that Alt with a digit works on layouts whose digit row types other characters.
std::uint8_t KeyCharOf(const SDL_Keysym& ks) {
  if (ks.scancode >= SDL_SCANCODE_1 && ks.scancode <= SDL_SCANCODE_9) {
    return static_cast<std::uint8_t>('1' + (ks.scancode - SDL_SCANCODE_1));
  }
  if (ks.scancode == SDL_SCANCODE_0) return '0';
  if (ks.sym >= 32 && ks.sym < 127) return static_cast<std::uint8_t>(ks.sym);
  return 0;
}

std::span<const std::uint8_t> TextBytes(const SDL_TextInputEvent& t) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(t.text);
  return std::span<const std::uint8_t>(bytes, strnlen(t.text, SDL_TEXTINPUTEVENT_TEXT_SIZE));
}

char32_t LowerAscii(char32_t c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

// The next queued event, left in the queue.
std::optional<SDL_Event> PeekEvent() {
  SDL_Event e;
  if (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) return e;
  return std::nullopt;
}

}  // namespace

SdlFrontEnd::~SdlFrontEnd() { Shutdown(); }

void SdlFrontEnd::Open(const Machine& m) {
  if (window_ != nullptr) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C in the terminal acts as usual
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start the display");
  const bool graphics = m.BiosMode() == kModeSvga16;
  window_ = SDL_CreateWindow("PLAYR", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, graphics ? 1024 : 640,
                             graphics ? 768 : 480, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) Fail("cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) Fail("cannot draw in the window");
  SDL_StartTextInput();
  exposed_ = true;
}

void SdlFrontEnd::Shutdown() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  textureWidth_ = textureHeight_ = 0;
}

void SdlFrontEnd::PresentIfNeeded(Machine& m) {
  if (window_ == nullptr || (!exposed_ && !Dirty(m))) return;
  ClearDirty(m);
  exposed_ = false;

  const IndexedImage img = RenderScreen(m, true);
  const auto rgb = PaletteRgb(m);
  if (texture_ == nullptr || textureWidth_ != img.width || textureHeight_ != img.height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, img.width,
                                 img.height);
    if (texture_ == nullptr) Fail("cannot draw in the window");
    textureWidth_ = img.width;
    textureHeight_ = img.height;
  }
  argb_.resize(img.pixels.size());
  for (std::size_t i = 0; i < img.pixels.size(); ++i) argb_[i] = 0xFF000000u | rgb[img.pixels[i] & 15];
  SDL_UpdateTexture(texture_, nullptr, argb_.data(), img.width * 4);

  // The picture keeps the monitor's 4:3 shape, centred with black bars.
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_Rect dest{0, 0, outW, outH};
  if (outW * 3 > outH * 4) {
    dest.w = outH * 4 / 3;
    dest.x = (outW - dest.w) / 2;
  } else {
    dest.h = outW * 3 / 4;
    dest.y = (outH - dest.h) / 2;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  SDL_RenderPresent(renderer_);
}

void SdlFrontEnd::DrainEvents(Machine& m) {
  SDL_Event e;
  for (int i = 0; i < kMaxEventsPerDrain && SDL_PollEvent(&e); ++i) Handle(m, e);
}

void SdlFrontEnd::WaitForEvent(Machine& m, int milliseconds) {
  SDL_Event e;
  const Uint32 start = SDL_GetTicks();
  if (SDL_WaitEventTimeout(&e, milliseconds)) {
    Handle(m, e);
  } else {
    // A failing wait must not turn into a spin: sleep out the rest.
    const Uint32 spent = SDL_GetTicks() - start;
    if (spent < static_cast<Uint32>(milliseconds)) SDL_Delay(static_cast<Uint32>(milliseconds) - spent);
  }
  PresentIfNeeded(m);
}

void SdlFrontEnd::PumpKeys(Machine& m, bool wait) {
  Open(m);
  PresentIfNeeded(m);
  DrainEvents(m);
  PresentIfNeeded(m);
  while (wait && KbdEmpty(m)) WaitForEvent(m, kIdleWaitMs);
}

void SdlFrontEnd::BeforeFlush(Machine& m) {
  if (window_ != nullptr) DrainEvents(m);
}

void SdlFrontEnd::SleepUntilTickChange(Machine& m, std::uint32_t seen) {
  Open(m);
  PresentIfNeeded(m);
  while (clock_.Ticks() == seen) WaitForEvent(m, clock_.MillisecondsToNextTick());
}

void SdlFrontEnd::Handle(Machine& m, const SDL_Event& e) {
  if (e.type == SDL_TEXTINPUT) {
    TextInput(m, e);
    return;
  }
  dropText_ = false;
  switch (e.type) {
    case SDL_QUIT:
      // Closing the window ends the program on the spot: nothing saved, nothing started.
      Shutdown();
      std::exit(0);
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        Shutdown();
        std::exit(0);
      }
      exposed_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      texture_ = nullptr;  // gone with the device
      textureWidth_ = textureHeight_ = 0;
      exposed_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      exposed_ = true;
      break;
    case SDL_KEYDOWN:
      KeyDown(m, e.key);
      break;
    default:
      break;
  }
}

void SdlFrontEnd::DropText() {
  // The window system sends the text of a key right behind the key itself.
  if (auto next = PeekEvent(); next && next->type == SDL_TEXTINPUT) {
    SDL_Event e;
    SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return;
  }
  dropText_ = true;
}

void SdlFrontEnd::KeyDown(Machine& m, const SDL_KeyboardEvent& k) {
  const Uint16 mod = k.keysym.mod;
  const KeyMods mods = ModsOf(mod);
  if (const int f = FunctionKeyOf(k.keysym.sym)) {
    KbdPush(m, FunctionKeyEntry(f, mods));
    return;
  }
  if (const auto key = PcKeyOf(k.keysym.sym, mod)) {
    KbdPush(m, PcKeyEntry(*key, mods));
    return;
  }
  // Characters typed plainly or with Shift arrive as text, in the player's layout.
  if (!mods.ctrl && !mods.alt) return;
  if ((mod & KMOD_MODE) != 0) return;  // AltGr: the layout's character arrives as text
  const std::uint8_t ch = KeyCharOf(k.keysym);
  if (ch == 0) return;
  // Right Alt is AltGr on many layouts: when the text that follows is another character
  // than the key's own, the player typed that character.
  const bool rightAltOnly = (mod & KMOD_RALT) != 0 && (mod & KMOD_LALT) == 0 && !mods.ctrl;
  if (rightAltOnly) {
    if (auto next = PeekEvent(); next && next->type == SDL_TEXTINPUT) {
      const auto bytes = TextBytes(next->text);
      std::size_t at = 0;
      const auto u = bytes.empty() ? std::nullopt : NextUtf8(bytes, at);
      if (u && LowerAscii(*u) != LowerAscii(ch)) return;
    }
  }
  if (const auto entry = ComboKeyEntry(ch, mods)) KbdPush(m, *entry);
  DropText();  // one key press is one entry: Alt-X is not also an "x"
}

void SdlFrontEnd::TextInput(Machine& m, const SDL_Event& e) {
  if (dropText_) {
    dropText_ = false;
    return;
  }
  const auto bytes = TextBytes(e.text);
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto u = NextUtf8(bytes, at);
    if (!u) break;
    if (const auto ch = Cp437FromUnicode(*u)) KbdPush(m, CharEntry(*ch));
  }
}

}  // namespace platform
