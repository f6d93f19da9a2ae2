#pragma once
// The file-transfer library's entry: fills the host's file-transfer seams (the file task runner, the channel)
// with this library's classes. Called once by the executable before any role starts.
namespace filetransfer {
void registerServices();
}
