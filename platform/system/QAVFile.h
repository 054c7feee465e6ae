#pragma once

// Open files. A descriptor of 0 means none, and every operation refuses it. Paths may use "/" or "\".

#include <cstddef>
#include <string_view>

#include "platform/component/HRESULT.h"

/// Opens a file with the mode "r", "r+", "w", "w+" or "a", as the C library reads them. "wx" and "w+x" create the file
/// atomically, and fail when it exists. A directory is refused. `*descriptor` is 0 after a failure.
HRESULT QAVFOpen(std::string_view path, const char* mode, unsigned* descriptor);

/// Reads up to `size` bytes; fewer, with `S_OK`, at the end of the file.
HRESULT QAVFRead(unsigned descriptor, void* buffer, std::size_t size, std::size_t* bytesRead);

/// Writes all the bytes or fails. Writes are buffered, so a failure may show only at a later write or at the close.
HRESULT QAVFWrite(unsigned descriptor, std::string_view bytes);
HRESULT QAVFWrite(unsigned descriptor, const void* bytes, std::size_t size);
HRESULT QAVFFlush(unsigned descriptor);

HRESULT QAVFSize(unsigned descriptor, std::size_t* size);

/// Cuts the file to `size` bytes, and goes on from its new end.
HRESULT QAVFTruncate(unsigned descriptor, std::size_t size);

/// Takes the file's exclusive advisory lock without waiting: `E_ACCESSDENIED` while another descriptor, of any process,
/// holds it. The lock lasts until the descriptor is closed or its process ends. Fails for a file that has been deleted
/// since it was opened, because nobody else could see that lock.
HRESULT QAVFLock(unsigned descriptor);

/// Always frees the descriptor. Fails when anything written since the file was opened did not reach it.
HRESULT QAVFClose(unsigned descriptor);
