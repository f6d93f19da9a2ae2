#pragma once
// The operating-system integration's entry: hands the host its power actions. Called once by the executable
// before any role starts.
namespace macos {
void registerServices();
}
