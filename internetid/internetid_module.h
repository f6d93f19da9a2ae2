#pragma once
// The Internet-ID and custom-server library's entry: fills the host's seams (the Internet-ID client, the settings
// IPC server, the custom-server context) with this library's classes. Called once by the executable before any role
// starts.
namespace internetid {
void registerServices();
}
