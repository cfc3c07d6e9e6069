// Feeds arbitrary bytes to the equation file reader. A refused file must
// leave no document behind; a file that reads and can be written again must
// write the same bytes after one more read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/equation_file_reader.h"
#include "document/equation_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curvella;
  const OpenResult first = ReadEquationFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!first.Ok()) {
    if (!(first.Document == EquationDocument{})) __builtin_trap();
    return 0;
  }
  const auto written = WriteEquationFile(first.Document);
  if (!written) return 0;
  const OpenResult second = ReadEquationFile(*written);
  if (!second.Ok() || WriteEquationFile(second.Document) != written) __builtin_trap();
  return 0;
}
