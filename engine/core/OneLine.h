#pragma once
// Text from outside (a command-line argument, a file path, a library's message) made safe to
// print inside one line of output.
#include <string>
#include <string_view>

namespace eng {

/// `text` with every control character written as an escape: \n, \r, \t, else \xNN. A
/// message built from it stays one line and cannot move the terminal's cursor.
[[nodiscard]] std::string oneLine(std::string_view text);

} // namespace eng
