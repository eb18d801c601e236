/*
 * Keeps two pieces of Mac metadata in extended attributes of ordinary files: the 32-byte Finder
 * information and a resource fork. Each setter reads the attribute that is there, changes its own
 * part and writes the whole value back with one setxattr call. A fork goes through parseresfork
 * into a flat list of resources, the list is edited, and buildresfork lays it out again from the
 * start, so offsets and reserved bytes of the old fork do not survive. On platforms other than
 * Linux both setters return -1 and touch nothing.
 */
#include "platform/macfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#if defined(__linux__)
#include <sys/xattr.h>
#endif

namespace vx {

namespace {

constexpr const char* finderattr = "user.com.apple.FinderInfo";
constexpr int finderlen = 32;  // bytes of the Finder information: type, creator, flags, ...

// A four-character code at dst, padded with blanks as the Finder pads short codes.
void putcode(unsigned char* dst, const char* code)
{
  // The length is tested before each read, so code may be null or short: "ab" gives a, b and two
  // blanks. Characters past the fourth are dropped and no terminator is written.
  for (int k = 0; k < 4; k++) {
    const bool have = code && std::strlen(code) > static_cast<size_t>(k);
    dst[k] = have ? static_cast<unsigned char>(code[k]) : ' ';
  }
}

}  // namespace

int setftype(int, const char* type, const char* creator, const char* path)
{
#if defined(__linux__)
  if (!path || !path[0]) return -1;
  unsigned char info[finderlen] = {};
  const ssize_t got = getxattr(path, finderattr, info, sizeof info);
  // ERANGE means the attribute is longer than the 32 bytes offered. Like a missing one it does not
  // stop the call; its value is replaced below.
  if (got < 0 && errno != ENODATA && errno != ERANGE) return -1;  // no file, or no attributes
  // This one test covers both -1 and a short value, so that leftover bytes never pass for Finder
  // flags.
  if (got != finderlen) std::memset(info, 0, sizeof info);        // none, or not Finder information
  putcode(info, type);
  putcode(info + 4, creator);
  return setxattr(path, finderattr, info, sizeof info, 0) == 0 ? 0 : -1;
#else
  (void)type;
  (void)creator;
  (void)path;
  return -1;
#endif
}

namespace {

constexpr const char* forkattr = "user.com.apple.ResourceFork";
constexpr std::uint32_t kDataStart = 256;  // header, then the system's and the application's reserved bytes
// 16 + 4 + 2 + 2 + 2 + 2 = 28. The type list follows directly, so this is also the type list
// offset that buildresfork writes.
constexpr int kMapHeader = 28;             // header copy, next map, file number, attributes, two offsets
constexpr int kPreviewId = 256;

// Big-endian read without a bounds check: the caller must already have shown that at + 3 lies
// inside b.
std::uint32_t get32(const std::vector<std::uint8_t>& b, size_t at)
{
  return (static_cast<std::uint32_t>(b[at]) << 24) | (static_cast<std::uint32_t>(b[at + 1]) << 16) |
         (static_cast<std::uint32_t>(b[at + 2]) << 8) | b[at + 3];
}
int get16(const std::vector<std::uint8_t>& b, size_t at) { return (b[at] << 8) | b[at + 1]; }
void put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
void put16(std::vector<std::uint8_t>& b, int v)
{
  b.push_back(static_cast<std::uint8_t>(v >> 8));
  b.push_back(static_cast<std::uint8_t>(v));
}
// Overwrites four bytes that must already exist, where put32 appends.
void set32(std::vector<std::uint8_t>& b, size_t at, std::uint32_t v)
{
  for (int k = 0; k < 4; k++) b[at + k] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
}

}  // namespace

// Walks the header, type list, reference lists and names, checking each offset before reading
// through it. On false, res may still hold the resources read before the bad entry, so a caller
// has to discard them.
bool parseresfork(const std::vector<std::uint8_t>& f, std::vector<MacResource>& res)
{
  res.clear();
  const size_t n = f.size();
  if (n < 16) return false;
  // Held in 64 bits so that the sums below cannot wrap: an offset of 0xFFFFFFFF plus a length of 2
  // must count as past the end, not as 1.
  const std::uint64_t dataoff = get32(f, 0), mapoff = get32(f, 4), datalen = get32(f, 8), maplen = get32(f, 12);
  if (dataoff + datalen > n || mapoff + maplen > n || maplen < kMapHeader + 2) return false;
  const size_t map = static_cast<size_t>(mapoff);
  const size_t maplimit = map + static_cast<size_t>(maplen);
  const size_t types = map + static_cast<size_t>(get16(f, map + 24));
  const size_t names = map + static_cast<size_t>(get16(f, map + 26));
  if (types + 2 > maplimit) return false;
  // The list stores its count less one. An empty list holds 0xFFFF, which the mask turns into 0
  // instead of 65536.
  const int ntypes = (get16(f, types) + 1) & 0xFFFF;
  for (int t = 0; t < ntypes; t++) {
    const size_t te = types + 2 + 8 * static_cast<size_t>(t);
    if (te + 8 > maplimit) return false;
    const int count = get16(f, te + 4) + 1;
    // Reference lists are counted from the start of the type list, but the name list from the
    // start of the map.
    const size_t refs = types + static_cast<size_t>(get16(f, te + 6));
    for (int r = 0; r < count; r++) {
      const size_t re = refs + 12 * static_cast<size_t>(r);
      if (re + 12 > maplimit) return false;
      MacResource m;
      std::memcpy(m.type, &f[te], 4);
      m.id = static_cast<std::int16_t>(get16(f, re));
      const int nameoff = get16(f, re + 2);
      m.attrs = f[re + 4];
      // One attribute byte is followed by a 24-bit offset into the data area; the four handle
      // bytes after it are ignored.
      const std::uint64_t at = dataoff + ((static_cast<std::uint32_t>(f[re + 5]) << 16) | (f[re + 6] << 8) | f[re + 7]);
      if (at + 4 > dataoff + datalen) return false;
      const std::uint64_t len = get32(f, static_cast<size_t>(at));
      if (at + 4 + len > dataoff + datalen) return false;
      m.data.assign(f.begin() + static_cast<long>(at + 4), f.begin() + static_cast<long>(at + 4 + len));
      if (nameoff != 0xFFFF) {
        const size_t na = names + static_cast<size_t>(nameoff);
        // The test for the length byte itself has to come first, because the second test reads it.
        if (na + 1 > maplimit || na + 1 + f[na] > maplimit) return false;
        m.name.assign(reinterpret_cast<const char*>(&f[na + 1]), f[na]);
      }
      res.push_back(std::move(m));
    }
  }
  return true;
}

// Fills separate buffers for data, type list, references and names in one pass over the groups,
// then joins them, because the offsets in the header and the map depend on the finished sizes.
std::vector<std::uint8_t> buildresfork(const std::vector<MacResource>& res)
{
  // Types in the order they first appear, each with its resources.
  std::vector<std::vector<const MacResource*>> bytype;
  for (const MacResource& m : res) {
    bool placed = false;
    for (auto& g : bytype)
      if (std::memcmp(g[0]->type, m.type, 4) == 0) {
        g.push_back(&m);
        placed = true;
        break;
      }
    if (!placed) bytype.push_back({&m});
  }
  std::vector<std::uint8_t> data, names, typelist, refs;
  // With no resources this writes -1, that is 0xFFFF, which parseresfork reads back as zero types.
  put16(typelist, static_cast<int>(bytype.size()) - 1);
  // The reference lists start after the count word and 8 bytes per type. With two types that is
  // 18; if the first has three resources, the second type's list starts at 18 + 12 * 3 = 54.
  const int reflist0 = 2 + 8 * static_cast<int>(bytype.size());
  int nrefs = 0;
  for (const auto& g : bytype) {
    typelist.insert(typelist.end(), g[0]->type, g[0]->type + 4);
    put16(typelist, static_cast<int>(g.size()) - 1);
    put16(typelist, reflist0 + 12 * nrefs);
    for (const MacResource* m : g) {
      put16(refs, m->id);
      if (m->name.empty()) {
        put16(refs, 0xFFFF);
      } else {
        put16(refs, static_cast<int>(names.size()));
        // The length is stored in one byte, so longer names are cut.
        const size_t len = std::min<size_t>(m->name.size(), 255);
        names.push_back(static_cast<std::uint8_t>(len));
        names.insert(names.end(), m->name.begin(), m->name.begin() + static_cast<long>(len));
      }
      // Taken before the length word is appended, so the offset points at that word and not at the
      // contents.
      const auto at = static_cast<std::uint32_t>(data.size());
      refs.push_back(static_cast<std::uint8_t>(m->attrs));
      refs.push_back(static_cast<std::uint8_t>(at >> 16));
      refs.push_back(static_cast<std::uint8_t>(at >> 8));
      refs.push_back(static_cast<std::uint8_t>(at));
      put32(refs, 0);  // handle
      put32(data, static_cast<std::uint32_t>(m->data.size()));
      data.insert(data.end(), m->data.begin(), m->data.end());
      nrefs++;
    }
  }
  const auto datalen = static_cast<std::uint32_t>(data.size());
  const auto maplen = static_cast<std::uint32_t>(kMapHeader + typelist.size() + refs.size() + names.size());
  std::vector<std::uint8_t> fork;
  put32(fork, kDataStart);
  put32(fork, kDataStart + datalen);
  put32(fork, datalen);
  put32(fork, maplen);
  fork.resize(kDataStart, 0);
  fork.insert(fork.end(), data.begin(), data.end());
  const size_t map = fork.size();
  // Copied out first, because a vector must not insert a range of its own elements into itself.
  const std::vector<std::uint8_t> header(fork.begin(), fork.begin() + 16);
  fork.insert(fork.end(), header.begin(), header.end());  // the map starts with a copy of the header
  put32(fork, 0);                                            // next map
  put16(fork, 0);                                            // file reference number
  put16(fork, 0);                                            // fork attributes
  put16(fork, kMapHeader);
  put16(fork, static_cast<int>(kMapHeader + typelist.size() + refs.size()));
  fork.insert(fork.end(), typelist.begin(), typelist.end());
  fork.insert(fork.end(), refs.begin(), refs.end());
  fork.insert(fork.end(), names.begin(), names.end());
  set32(fork, map + 4, kDataStart + datalen);
  return fork;
}

// Edits the fork as a list: read, parse, drop the old preview, append the new one, rebuild. The
// file's attribute is untouched until the final setxattr.
int setpictpreview(const char* path, const std::vector<std::uint8_t>& pict)
{
#if defined(__linux__)
  if (!path || !path[0]) return -1;
  std::vector<std::uint8_t> fork;
  // A size of 0 asks only for the length of the value.
  const ssize_t size = getxattr(path, forkattr, nullptr, 0);
  if (size < 0 && errno != ENODATA) return -1;  // no file, or no attributes
  if (size > 0) {
    fork.resize(static_cast<size_t>(size));
    const ssize_t got = getxattr(path, forkattr, fork.data(), fork.size());
    // Cut to what was really read. An empty vector fails to parse and so counts as no resources.
    fork.resize(got > 0 ? static_cast<size_t>(got) : 0);
  }
  std::vector<MacResource> res;
  // A failed parse can leave a partial list, which must not be mixed into the new fork.
  if (!parseresfork(fork, res)) res.clear();
  // The type and the id must both match, so other pictures and other resources numbered 256 stay.
  std::erase_if(res, [](const MacResource& m) { return std::memcmp(m.type, "PICT", 4) == 0 && m.id == kPreviewId; });
  MacResource preview;
  std::memcpy(preview.type, "PICT", 4);
  preview.id = kPreviewId;
  preview.name = "Preview";
  preview.data = pict;
  res.push_back(std::move(preview));
  const std::vector<std::uint8_t> out = buildresfork(res);
  return setxattr(path, forkattr, out.data(), out.size(), 0) == 0 ? 0 : -1;
#else
  (void)path;
  (void)pict;
  return -1;
#endif
}

}  // namespace vx
