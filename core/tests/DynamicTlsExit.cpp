// A process that loads a library with a thread-local variable at run time, after as many small
// blocks as put its dynamic TLS block 16 bytes into a page, and ends. There the sanitizer runtime
// of GCC 12 and 13 takes the block for one of glibc before 2.25, reads the allocator's header in
// front of it as its range, and the leak check at the end dies on that range ("Tracer caught
// signal 11") unless its interception of __tls_get_addr is off, as scripts/test.sh sets it.
// Each try runs in a child of its own; the child whose block lands there tells the outcome.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uintptr_t page = 4096, misread = 16;

// Loads the library after `blocks` small blocks and ends through exit, with the leak check;
// the block's offset in its page goes to `out` first.
[[noreturn]] void tryLoad(const char* library, int blocks, int out) {
    std::vector<void*> held;
    for (int i = 0; i < blocks; ++i) held.push_back(std::malloc(sizeof(long)));
    void* handle = dlopen(library, RTLD_NOW);
    auto* find = handle ? reinterpret_cast<long* (*)()>(dlsym(handle, "tlsVariable")) : nullptr;
    std::uintptr_t offset = page;
    if (find) {
        *find() = 1;
        offset = reinterpret_cast<std::uintptr_t>(find()) % page;
    }
    if (write(out, &offset, sizeof offset) != sizeof offset) std::exit(2);
    for (void* p : held) std::free(p);
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    for (int blocks = 0; blocks < 256; ++blocks) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return 2;
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(pipeEnds[0]);
            tryLoad(argv[1], blocks, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::uintptr_t offset = page;
        const bool told = read(pipeEnds[0], &offset, sizeof offset) == sizeof offset;
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!told || offset == page) {
            std::fprintf(stderr, "cannot load %s\n", argv[1]);
            return 2;
        }
        if (offset != misread) continue;
        const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::printf("TLS block %zu bytes into its page after %d blocks: %s\n",
                    static_cast<std::size_t>(offset), blocks,
                    ended ? "the process ended normally" : "the process died at its end");
        return ended ? 0 : 1;
    }
    std::fprintf(stderr, "no try put the TLS block %zu bytes into a page\n",
                 static_cast<std::size_t>(misread));
    return 1;
}
