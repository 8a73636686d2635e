#include "platform/window/sdl_keys.h"

#include <cstring>
#include <optional>
#include <span>

#include "platform/cp437.h"
#include "platform/pc_keys.h"
#include "platform/utf8.h"

namespace platform {

namespace {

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

void SdlKeys::Handle(const SDL_Event& e) {
  if (e.type == SDL_TEXTINPUT) {
    TextInput(e.text);
    return;
  }
  dropText_ = false;
  if (e.type == SDL_KEYDOWN) KeyDown(e.key);
}

void SdlKeys::DropText() {
  // The window system sends the text of a key right behind the key itself.
  if (auto next = PeekEvent(); next && next->type == SDL_TEXTINPUT) {
    SDL_Event e;
    SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return;
  }
  dropText_ = true;
}

void SdlKeys::KeyDown(const SDL_KeyboardEvent& k) {
  const bool repeat = k.repeat != 0;
  if (!queue_.Accepts(repeat)) {
    DropText();  // a held key waits for the program: neither the key nor its text
    return;
  }
  const Uint16 mod = k.keysym.mod;
  const KeyMods mods = ModsOf(mod);
  if (const int f = FunctionKeyOf(k.keysym.sym)) {
    queue_.Push(FunctionKeyEntry(f, mods), repeat);
    return;
  }
  if (const auto key = PcKeyOf(k.keysym.sym, mod)) {
    queue_.Push(PcKeyEntry(*key, mods), repeat);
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
  if (const auto entry = ComboKeyEntry(ch, mods)) queue_.Push(*entry, repeat);
  DropText();  // one key press is one entry: Alt-X is not also an "x"
}

void SdlKeys::TextInput(const SDL_TextInputEvent& t) {
  if (dropText_) {
    dropText_ = false;
    return;
  }
  const auto bytes = TextBytes(t);
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto u = NextUtf8(bytes, at);
    if (!u) break;
    if (const auto ch = Cp437FromUnicode(*u)) queue_.Push(CharEntry(*ch), false);
  }
}

}  // namespace platform
