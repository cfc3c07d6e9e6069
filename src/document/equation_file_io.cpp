#include "document/equation_file_io.h"

#include <fstream>
#include <string>

#include "document/equation_file_writer.h"

namespace curvella {

namespace {

bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

}  // namespace

SaveFailure SaveEquationFile(const std::filesystem::path& path, const EquationDocument& doc) {
  const auto bytes = WriteEquationFile(doc);
  if (!bytes) return SaveFailure::NotStorable;
  std::filesystem::path temp = path;
  temp.replace_filename("." + path.filename().string() + ".saving");
  std::error_code ec;
  if (!WriteWhole(temp, *bytes)) {
    std::filesystem::remove(temp, ec);
    return SaveFailure::WriteFailed;
  }
  // Keep the permissions of the file being replaced.
  if (const auto old = std::filesystem::status(path, ec); std::filesystem::exists(old))
    std::filesystem::permissions(temp, old.permissions(), ec);
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return SaveFailure::WriteFailed;
  }
  return SaveFailure::None;
}

OpenResult OpenEquationFile(const std::filesystem::path& path) {
  OpenResult result;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    result.Failure = OpenFailure::Unreadable;
    return result;
  }
  if (size > MaxFileSize) {
    result.Failure = OpenFailure::TooLarge;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in && !in.eof()) {
    result.Failure = OpenFailure::Unreadable;
    return result;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ReadEquationFile(bytes);
}

}  // namespace curvella
