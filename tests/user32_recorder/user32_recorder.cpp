// Records each call of its routines and each time one is looked up by name,
// in order, for the unit tests to read back with takeRecordedCalls.

#include <cstdint>
#include <string>

namespace {

std::string recorded;

void record(const std::string& entry) { recorded += entry + "\n"; }

std::int32_t releaseCapture() {
  record("ReleaseCapture");
  return 1;
}

std::int32_t sendMessage(std::int32_t hWnd, std::int32_t wMsg, std::int32_t wParam, std::int32_t lParam) {
  record("SendMessageA " + std::to_string(hWnd) + " " + std::to_string(wMsg) + " " + std::to_string(wParam) + " " +
         std::to_string(lParam));
  return 0;
}

}  // namespace

extern "C" {

// The routines are indirect functions: looking one up by name runs its
// resolver, so a binding shows in the record as well as a call.
using ReleaseCaptureAddress = std::int32_t (*)();
using SendMessageAddress = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t);

ReleaseCaptureAddress resolveReleaseCapture() {
  record("bind ReleaseCapture");
  return releaseCapture;
}

SendMessageAddress resolveSendMessageA() {
  record("bind SendMessageA");
  return sendMessage;
}

std::int32_t ReleaseCapture() __attribute__((ifunc("resolveReleaseCapture")));
std::int32_t SendMessageA(std::int32_t, std::int32_t, std::int32_t, std::int32_t)
    __attribute__((ifunc("resolveSendMessageA")));

// What was recorded since the last call, one entry a line.
const char* takeRecordedCalls() {
  static std::string taken;
  taken = recorded;
  recorded.clear();
  return taken.c_str();
}

}  // extern "C"
