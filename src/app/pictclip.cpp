#include "app/pictclip.h"

#include <cstring>
#include <memory>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>

#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"

namespace vx {

namespace {

const char* const kPictFormat = "image/x-pict";

}  // namespace

wxBitmap bitmapofraster(const qd::Raster& r)
{
  if (r.empty()) return wxBitmap();
  wxImage img(r.width(), r.height(), false);
  unsigned char* out = img.GetData();
  for (int y = 0; y < r.height(); y++)
    for (int x = 0; x < r.width(); x++) {
      const std::uint32_t p = r.rgb(x, y);
      *out++ = static_cast<unsigned char>((p >> 16) & 0xFF);
      *out++ = static_cast<unsigned char>((p >> 8) & 0xFF);
      *out++ = static_cast<unsigned char>(p & 0xFF);
    }
  return wxBitmap(img);
}

bool rasterofbitmap(const wxBitmap& b, qd::Raster& r)
{
  if (!b.IsOk()) return false;
  const wxImage img = b.ConvertToImage();
  if (!img.IsOk() || !r.create(img.GetWidth(), img.GetHeight(), 32)) return false;
  const unsigned char* in = img.GetData();
  for (int y = 0; y < r.height(); y++) {
    std::uint8_t* row = r.row(y);
    for (int x = 0; x < r.width(); x++, in += 3) {
      const std::uint32_t p = (static_cast<std::uint32_t>(in[0]) << 16) | (in[1] << 8) | in[2];
      std::memcpy(row + 4 * x, &p, 4);
    }
  }
  return true;
}

bool wxputpict(const std::vector<std::uint8_t>& pict, const qd::Raster* bitmap)
{
  if (pict.empty()) return false;
  // GTK hands bitmaps to other programs as PNG.
  if (bitmap && !wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  if (!wxTheClipboard->Open()) return false;
  auto all = std::make_unique<wxDataObjectComposite>();
  auto data = std::make_unique<wxCustomDataObject>(wxDataFormat(kPictFormat));
  data->SetData(pict.size(), pict.data());
  all->Add(data.release(), true);
  if (bitmap && !bitmap->empty()) all->Add(new wxBitmapDataObject(bitmapofraster(*bitmap)));
  const bool ok = wxTheClipboard->SetData(all.release());
  wxTheClipboard->Close();
  return ok;
}

}  // namespace vx
