/*
 * Offers already encoded picture bytes to the wx clipboard as one composite object and,
 * independently of that, unpacks a wx bitmap into a 32-bit raster.
 */
#include "app/pictclip.h"

#include <cstring>
#include <memory>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>

#include "platform/qd_raster.h"

namespace vx {

namespace {

const char* const kPictFormat = "image/x-pict";
const char* const kPngFormat = "image/png";

}  // namespace

bool rasterofbitmap(const wxBitmap& b, qd::Raster& r)
{
  if (!b.IsOk()) return false;
  const wxImage img = b.ConvertToImage();
  if (!img.IsOk() || !r.create(img.GetWidth(), img.GetHeight(), 32)) return false;
  const unsigned char* in = img.GetData();
  for (int y = 0; y < r.height(); y++) {
    std::uint8_t* row = r.row(y);
    for (int x = 0; x < r.width(); x++, in += 3) {
      // Red 255, green 128, blue 0 pack to 0x00ff8000; the top byte stays zero, so no alpha is
      // carried over.
      const std::uint32_t p = (static_cast<std::uint32_t>(in[0]) << 16) | (in[1] << 8) | in[2];
      std::memcpy(row + 4 * x, &p, 4);
    }
  }
  return true;
}

bool wxputpict(const std::vector<std::uint8_t>& pict, const std::vector<std::uint8_t>& png)
{
  // Without PICT bytes the call fails before the clipboard is opened, even when a PNG is given.
  if (pict.empty()) return false;
  if (!wxTheClipboard->Open()) return false;
  auto all = std::make_unique<wxDataObjectComposite>();
  auto data = std::make_unique<wxCustomDataObject>(wxDataFormat(kPictFormat));
  data->SetData(pict.size(), pict.data());
  all->Add(data.release(), true);
  if (!png.empty()) {
    // The encoded image as it is: a bitmap data object would decode it and encode it again.
    auto image = std::make_unique<wxCustomDataObject>(wxDataFormat(kPngFormat));
    image->SetData(png.size(), png.data());
    all->Add(image.release());
  }
  // The clipboard takes ownership of the composite, hence release(); Close must follow whether or
  // not it accepted the data.
  const bool ok = wxTheClipboard->SetData(all.release());
  wxTheClipboard->Close();
  return ok;
}

}  // namespace vx
