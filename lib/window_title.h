// The title of the window the suite is shown in (nothing shows it on the headless machine).
#pragma once

#include <string>

namespace lib {

void SetWindowTitle(const std::string& title);

}  // namespace lib
