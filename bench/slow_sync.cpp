// Every fsync and fdatasync of the process it is preloaded into waits SIXDICE_SYNC_MS
// milliseconds first (10 unless set), as a phone's flash takes to sync:
//   LD_PRELOAD=build/bench/bench/libslow_sync.so build/bench/bench/turn_frames
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

namespace {
using SyncCall = int (*)(int);

void waitAsFlash() {
  static const long ms = [] {
    const char* e = std::getenv("SIXDICE_SYNC_MS");
    return e ? std::atol(e) : 10L;
  }();
  timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0) {
  }
}

SyncCall real(const char* name) {
  return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" int fsync(int fd) {
  static const SyncCall call = real("fsync");
  waitAsFlash();
  return call(fd);
}

extern "C" int fdatasync(int fd) {
  static const SyncCall call = real("fdatasync");
  waitAsFlash();
  return call(fd);
}
