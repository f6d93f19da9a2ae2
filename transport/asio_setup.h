#pragma once
// asio for every file of ours: included through here, never on its own. How asio allocates and frees handler
// memory is fixed for the whole build by the transport library's compile definitions (see its CMakeLists.txt); a
// file compiled without them would pick its own pair by its include order and free what another file allocated
// with the wrong function.
#if !defined(ASIO_HAS_STD_ALIGNED_ALLOC) || !defined(ASIO_STANDALONE)
#error "asio is used only by targets that build on kelvane_transport, whose compile definitions fix its allocation"
#endif

#include <asio.hpp>
