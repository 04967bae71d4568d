#pragma once
// What the app knows about the device it runs on.
namespace platform {

// True on an Android device. This build runs on desktops, so it is false unless
// a test pretends otherwise.
bool isAndroid();
void setAndroidForTest(bool on);

// True when the app shows a window a person sees (not headless, not offscreen).
bool windowed();

} // namespace platform
