// Where a puzzle stands after its solved test.
#pragma once

namespace shell {

enum class SolvedState {
  kOpen,    // something is still empty
  kWrong,   // everything is filled but something differs: the errors are shown this pass
  kSolved,  // finished: the files are deleted and the end is shown
};

}  // namespace shell
