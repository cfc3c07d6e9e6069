#pragma once
// A fresh folder per test, and a picture of everything in it (names, kinds,
// bytes, modes, link targets) to prove that a refused write changed nothing.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace curvella::testing {

namespace fs = std::filesystem;

inline std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

inline unsigned ModeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = (fs::temp_directory_path() / "curvella-write-XXXXXX").string();
    path_ = ::mkdtemp(name.data()) ? fs::path(name) : fs::path();
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

  // One line per entry, in name order.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(path_)) {
      const std::string name = e.path().lexically_relative(path_).string();
      if (e.is_symlink())
        entries[name] = "link to " + fs::read_symlink(e.path()).string();
      else if (e.is_directory())
        entries[name] = "folder";
      else
        entries[name] =
            (std::ostringstream() << "mode " << std::oct << ModeOf(e.path()) << ": ").str() + Contents(e.path());
    }
    return entries;
  }

 private:
  fs::path path_;
};

}  // namespace curvella::testing
