// The encoders of the bitmap EPS image data: PackBits run-length coding (reversed by
// PostScript's /RunLengthDecode filter) of each pixel row, and the ASCII85 encoding
// (reversed by /ASCII85Decode) of the whole stream, written to sb.psfile.
#pragma once

#include <string>

namespace vx {

// Starts an image: no byte waiting, 72 characters allowed on the first line.
void a85init();
// Adds one byte; each complete group of four is encoded and written.
void a85byte(int b);
// Five characters of the group b0..b3 (most significant first), or "z" for four zeros.
std::string a85group(const unsigned char b[4]);
// Writes the partial group still waiting (count + 1 characters), "~>" when marker is
// set, and a line feed.
void a85end(int marker);

// PackBits of the n bytes of row into the ASCII85 stream: runs of three or more equal
// bytes as (257 - length, byte), everything else as literals (length - 1, bytes), at
// most 127 bytes per run. The end-of-data code 128 is the caller's. Returns 1, or 0
// when the work buffer could not be had ("Memory allocation for Packbits failed").
int packbits(int n, const unsigned char* row);

}  // namespace vx
