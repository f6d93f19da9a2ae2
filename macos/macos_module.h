#pragma once
// The operating-system integration's entry: hands the host its power actions and the launchd service operations
// of its service commands. Called once by the executable before any role starts.
namespace macos {
void registerServices();
}
