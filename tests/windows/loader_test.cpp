// Declared routines bound by the system's own loader: the library by name,
// the routine by name, at the first call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "forms/core/declared_routine.h"
#include "forms/core/runtime_error.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

TEST(SystemLoader, BindsARoutineOfUser32ByNameAtItsFirstCall) {
  forms::DeclaredRoutine<std::int32_t(std::int32_t)> getSystemMetrics{"user32", "GetSystemMetrics"};
  ASSERT_FALSE(getSystemMetrics.bound());

  EXPECT_EQ(getSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_TRUE(getSystemMetrics.bound());
}

TEST(SystemLoader, CallsWithTheSystemsCallingConventionTimeAfterTime) {
  // A routine that takes its arguments off the stack itself, called through
  // the wrong kind of pointer, would shift the stack a little at every call.
  forms::DeclaredRoutine<std::int32_t(std::int32_t, std::int32_t, std::int32_t, std::int32_t)> sendMessage{
      "user32", "SendMessageA"};
  HWND window = CreateWindowExA(0, "STATIC", "probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  const auto handle = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(window));
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(sendMessage(handle, WM_GETTEXTLENGTH, 0, 0), 5);
  DestroyWindow(window);
}

struct MissingCase {
  const char* library;
  const char* routine;
};

class MissingRoutine : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingRoutine, IsTheRunTimesErrorNamingTheRoutineAndTheLibrary) {
  forms::DeclaredRoutine<std::int32_t()> routine{GetParam().library, GetParam().routine};
  try {
    routine();
    FAIL() << "bound";
  } catch (const forms::RuntimeError& error) {
    EXPECT_THAT(error.what(), AllOf(HasSubstr(GetParam().routine), HasSubstr(GetParam().library)));
  }
  EXPECT_FALSE(routine.bound());
}

INSTANTIATE_TEST_SUITE_P(LibraryOrRoutine, MissingRoutine,
                         ::testing::Values(MissingCase{"nosuchlibrary", "ReleaseCapture"},
                                           MissingCase{"user32", "NoSuchRoutine"}));

}  // namespace
