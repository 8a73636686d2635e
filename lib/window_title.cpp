/*
 * Hands the title straight to the platform machine's SetTitle.
 */
#include "lib/window_title.h"

#include "platform/machine.h"

namespace lib {

void SetWindowTitle(const std::string& title) { platform::machine().SetTitle(title); }

}  // namespace lib
