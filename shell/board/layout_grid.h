// A layout aid for screen design; no program draws it.
#pragma once

namespace shell {

// Lines every 64 pixels over the whole screen in colour 7.
void DrawGrid64();

}  // namespace shell
