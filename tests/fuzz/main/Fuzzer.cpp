// The libFuzzer program; scripts/fuzz.sh builds and runs it. FUZZ_TARGET names the target, and the target's seeds are
// written into the folder FUZZ_CORPUS.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "base/Files.h"
#include "base/Log.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace {

using namespace luminar;

// Finds the target by its exact name and writes its seeds if a corpus folder is given. Each file
// is named by the checksum of its content, so another run overwrites the same files. A missing or
// unknown name prints the choices and exits with 2.
FuzzTarget Prepare() {
    const char* name = std::getenv("FUZZ_TARGET");
    const char* corpus = std::getenv("FUZZ_CORPUS");
    for (const FuzzTarget& target : FuzzTarget::All()) {
        if (!name || target.name != name) continue;
        for (const Bytes& seed : corpus ? target.seeds() : std::vector<Bytes>{}) {
            *WriteFileAtomically(Path(corpus) / std::to_string(Crc32(seed)), seed);
        }
        Log::SetPrintedLevel(Log::Level::ERROR);
        return target;
    }
    std::cerr << "The targets are:";
    for (const FuzzTarget& target : FuzzTarget::All()) std::cerr << ' ' << target.name;
    std::cerr << '\n';
    std::exit(2);
}

// The static local makes Prepare run once, however often an input asks for the target.
const FuzzTarget& Chosen() {
    static const FuzzTarget target = Prepare();
    return target;
}

}  // namespace

// libFuzzer calls this before it reads the corpus, so the seeds are already there.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Chosen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An error in the log becomes an abort, which libFuzzer records as a crash.
    const Log::Listener noErrors([](Log::Level level, std::string_view) {
        if (level >= Log::Level::ERROR) std::abort();
    });
    Chosen().take({data, size});
    return 0;
}
