#pragma once
// The remote-screen library's entry: fills the host's screen seams (capture and input factories, the screen
// channel) with this library's classes. Called once by the executable before any role starts.
namespace screen {
void registerServices();
}
