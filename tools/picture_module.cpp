/*
 * Finds the picture module from the running program's own path, opens it and calls its one entry
 * to get the table of drawing functions. The module is never closed, because that table lies
 * inside it.
 */
#include "picture_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

#include "command.h"

namespace tw::tool {

const Pictures* loadPictures() {
    char self[PATH_MAX];
    // readlink adds no terminating zero and cuts a long path without an error, so a result that
    // fills the buffer is treated as a failure.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self);
    std::string folder = n > 0 && n < ssize_t(sizeof self) ? std::string(self, size_t(n)) : std::string();
    const size_t slash = folder.rfind('/');
    folder.resize(slash == std::string::npos ? 0 : slash);
    const std::string beside = folder + "/" + kPicturesFile;
    const std::string installed = folder + "/../lib/tallowin/" + kPicturesFile;
    for (const std::string& path : {beside, installed}) {
        // The first path that exists decides: if that module cannot be opened, the other is not
        // tried.
        if (folder.empty() || access(path.c_str(), F_OK) != 0) continue;
        void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        const auto entry = module ? reinterpret_cast<decltype(&tallowin_pictures_2)>(dlsym(module, kPicturesEntry)) : nullptr;
        if (!entry) {
            std::fprintf(stderr, "tallowin-tool: the picture module cannot be opened: %s\n", printable(dlerror()).c_str());
            return nullptr;
        }
        return entry();
    }
    std::fprintf(stderr, "tallowin-tool: the picture module is missing: neither %s nor %s exists\n",
                 printable(beside).c_str(), printable(installed).c_str());
    return nullptr;
}

}  // namespace tw::tool
