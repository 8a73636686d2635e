// fuzz_seed_<engine> SEED: writes to standard output the seed SEED (a fuzz input without a save)
// with a save a player could have written: the flags byte with bit 0 set, the record, the save
// the engine packed after a few keys from a fresh start, then SEED's own keys. A random input
// rarely grows long enough to hold a save, so without such seeds the load of a real save goes
// unfuzzed. Writes nothing when no play keys tried make progress and leave the game open.
// Linked with the target's own LLVMFuzzerTestOneInput, so the input is read as the target reads it.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

#include "fuzz/engine_fuzz.h"
#include "shell/frame/command_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

struct Play {
  std::string packed;
  bool open = false;
};

std::optional<Play> played;

void Keep(const std::string& packed, bool open) { played = Play{packed, open}; }

// The play of `input` as the target loads it; none when the record is refused.
std::optional<Play> PlayInput(const std::string& input) {
  played.reset();
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  return played;
}

// The key byte of `key` (its place in the fuzz key table).
char KeyByte(int key) {
  for (std::size_t i = 0; i < std::size(fuzz::kFuzzKeys); ++i) {
    if (fuzz::kFuzzKeys[i] == key) return static_cast<char>(i);
  }
  fuzz::Fail("a play key missing from the key table");
}

std::string KeyBytes(std::initializer_list<int> keys) {
  std::string bytes;
  for (int key : keys) bytes += KeyByte(key);
  return bytes;
}

// Plays that make progress, tried in turn: Give and typing (entries right and maybe wrong, as a
// player leaves them); then, for an engine whose Give ends the game at once, letters, digits and
// picks with Enter and Space. Each spread over the board with the movement keys.
std::string PlayKeys(int n) {
  using namespace lib;
  const int give = shell::CMD_GIVE;
  switch (n) {
    case 0:
      return KeyBytes({give, kKeyRight, 'S', kKeyDown, give, kKeyTab, 'E', kKeyRight, give,
                       kKeyDown, 'A', kKeyTab, give, kKeyRight, 'T'});
    case 1:
      return KeyBytes({'S', kKeyRight, '1', kKeyDown, 'E', kKeyTab, kKeyReturn, kKeyRight, 'A',
                       kKeyDown, '5', kKeyTab, kKeySpace, kKeyRight, 'T'});
    default:
      return "";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SEED\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 2;
  }
  if (seed.empty() || (seed[0] & 1) != 0) {
    std::fprintf(stderr, "%s: %s is empty or holds a save already\n", argv[0], argv[1]);
    return 2;
  }
  fuzz::savedSeedSink = Keep;

  // A save is as long as the record, which tells where the seed's keys start.
  const std::optional<Play> any = PlayInput(seed);
  if (!any) {
    std::fprintf(stderr, "%s: the record of %s is refused\n", argv[0], argv[1]);
    return 2;
  }
  std::string head = seed.substr(0, 1 + any->packed.size());
  const std::string keys = seed.substr(head.size());
  head.resize(1 + any->packed.size(), ' ');  // the record as the target pads it
  const std::optional<Play> fresh = PlayInput(head);
  if (!fresh) fuzz::Fail("the record was refused the second time");
  std::string withSave = head;
  withSave[0] = static_cast<char>(withSave[0] | 1);

  // The longest prefix of a play that makes progress and leaves the game open; its save must
  // load as such too.
  for (int n = 0; !PlayKeys(n).empty(); ++n) {
    const std::string play = PlayKeys(n);
    for (std::size_t length = play.size(); length > 0; --length) {
      const std::optional<Play> after = PlayInput(head + play.substr(0, length));
      if (!after || !after->open || after->packed == fresh->packed) continue;
      const std::string saved = withSave + after->packed;
      const std::optional<Play> loaded = PlayInput(saved);
      if (!loaded || !loaded->open || loaded->packed == fresh->packed) continue;
      const std::string out = saved + keys;
      std::fwrite(out.data(), 1, out.size(), stdout);
      return 0;
    }
  }
  std::fprintf(stderr, "%s: no play left %s open with progress\n", argv[0], argv[1]);
  return 0;
}
