/*
 * Defines the interface's out-of-line destructor and a factory that always returns the X11
 * implementation.
 */
#include "platform/input_injector.h"

#include "platform/x11_input_injector.h"

namespace platform {

TInputInjector::~TInputInjector() = default;

std::unique_ptr<TInputInjector> createInputInjector() { return std::make_unique<TX11InputInjector>(); }

}  // namespace platform
