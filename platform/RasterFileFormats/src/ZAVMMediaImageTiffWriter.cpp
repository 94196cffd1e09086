// TIFF through libtiff on the output: RGB strips, compressed as the option says
// (LZW and Deflate with horizontal prediction; JPEG as YCbCr at the quality), the
// resolution in dots per inch. libtiff goes back to link the directory from the
// header, hence the output's seek; more than 2 GiB of pixels make a BigTIFF.
#include "ZAVMMediaImageWriters.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Classic TIFF offsets have 32 bits and end at 4 GiB. Half of that, counted before compression,
// leaves room for the directory, the strip tables and data that a codec makes larger.
constexpr uint64_t kClassicTiffPixelBytes = 1ull << 31;

uint16_t TiffCompression(ZAVMMediaImageFileCompression c) {
  switch (c) {
    case ZAVMMediaImageRLECompression: return COMPRESSION_PACKBITS;
    case ZAVMMediaImageLZWCompression: return COMPRESSION_LZW;
    case ZAVMMediaImageDeflateCompression: return COMPRESSION_ADOBE_DEFLATE;
    case ZAVMMediaImageJPEGCompression: return COMPRESSION_JPEG;
    default: return COMPRESSION_NONE;
  }
}

class TiffWriter : public ZAVMMediaImageFileWriter {
public:
  explicit TiffWriter(ZAVMMediaImageFileOutput output) : _output(std::move(output)) {}
  ~TiffWriter() override {
    // Runs when Finish did not get to close the file. Closing can still write through the
    // callbacks, which works because _output is destroyed only after this body.
    if (_tiff) TIFFClose(_tiff);
  }

  bool Begin(const ZAVMMediaImageFileSettings& settings) {
    // Widened before multiplying, as the product can exceed 32 bits. 26000 x 26000 pixels make
    // 2028000000 bytes and stay classic; 27000 x 27000 make 2187000000 and become a BigTIFF.
    const bool big = uint64_t{settings.width} * settings.height * 3 > kClassicTiffPixelBytes;
    _tiff = TIFFClientOpen("raster", big ? "w8" : "w", this, OnRead, OnWrite, OnSeek, OnClose, OnSize, OnMap, OnUnmap);
    if (!_tiff) return false;
    const uint16_t compression = TiffCompression(settings.compression);
    TIFFSetField(_tiff, TIFFTAG_IMAGEWIDTH, settings.width);
    TIFFSetField(_tiff, TIFFTAG_IMAGELENGTH, settings.height);
    TIFFSetField(_tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(_tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(_tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // Comes before the predictor and JPEG tags below, which libtiff knows only once their codec is
    // chosen.
    TIFFSetField(_tiff, TIFFTAG_COMPRESSION, compression);
    if (compression == COMPRESSION_JPEG) {
      TIFFSetField(_tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
      // Lets the codec take RGB rows and convert them to the YCbCr that the file stores.
      TIFFSetField(_tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
      TIFFSetField(_tiff, TIFFTAG_JPEGQUALITY, std::clamp(settings.quality, 1, 100));
      TIFFSetField(_tiff, TIFFTAG_ROWSPERSTRIP, 16);  // whole blocks of the subsampled chroma
    } else {
      TIFFSetField(_tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
      if (compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE)
        TIFFSetField(_tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
      // The default is worked out from the bytes in a row, so width, bits and samples must be set
      // by now.
      TIFFSetField(_tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(_tiff, 0));
    }
    TIFFSetField(_tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(_tiff, TIFFTAG_XRESOLUTION, static_cast<float>(settings.dpi));
    TIFFSetField(_tiff, TIFFTAG_YRESOLUTION, static_cast<float>(settings.dpi));
    _row.resize(size_t{settings.width} * 3);
    // A callback may have failed while libtiff was opening the file.
    return !_failed;
  }

  bool WriteRow(const unsigned char* rgb) override {
    if (_failed) return false;
    // The predictor and the codecs work on the row in place.
    std::memcpy(_row.data(), rgb, _row.size());
    if (TIFFWriteScanline(_tiff, _row.data(), _next++, 0) != 1) _failed = true;
    return !_failed;
  }

  bool Finish() override {
    if (_failed) return false;
    // Flushed before closing because TIFFClose returns no result; an error while closing still
    // reaches _failed through the callbacks.
    if (TIFFFlush(_tiff) != 1) _failed = true;
    TIFFClose(_tiff);
    // Keeps the destructor from closing the handle again.
    _tiff = nullptr;
    return !_failed;
  }

private:
  static TiffWriter* Self(thandle_t h) { return static_cast<TiffWriter*>(h); }
  static tmsize_t OnRead(thandle_t, void*, tmsize_t) { return 0; }  // written only
  static tmsize_t OnWrite(thandle_t h, void* data, tmsize_t size) {
    TiffWriter* self = Self(h);
    if (size < 0 || !self->_output.write(static_cast<const unsigned char*>(data), static_cast<size_t>(size))) {
      self->_failed = true;
      return -1;
    }
    self->_at += static_cast<uint64_t>(size);
    // Grows only when writing passes the end: after 1000 bytes, going back to 4 and writing 4 more
    // leaves _at at 8 and _size at 1000.
    self->_size = std::max(self->_size, self->_at);
    return size;
  }
  static toff_t OnSeek(thandle_t h, toff_t offset, int whence) {
    TiffWriter* self = Self(h);
    // toff_t is unsigned, so a negative offset arrives wrapped, and the addition wraps back to the
    // right place.
    const uint64_t to = whence == SEEK_END ? self->_size + offset : whence == SEEK_CUR ? self->_at + offset : offset;
    // The output is asked to move only when the place changes, so purely sequential writing never
    // calls its seek.
    if (to != self->_at && !self->_output.seek(to)) {
      self->_failed = true;
      return static_cast<toff_t>(-1);
    }
    self->_at = to;
    return to;
  }
  // The output belongs to the writer, so there is nothing to close here.
  static int OnClose(thandle_t) { return 0; }
  static toff_t OnSize(thandle_t h) { return Self(h)->_size; }
  // Answering 0 tells libtiff that the file cannot be memory-mapped.
  static int OnMap(thandle_t, void**, toff_t*) { return 0; }
  static void OnUnmap(thandle_t, void*, toff_t) {}

  ZAVMMediaImageFileOutput _output;
  TIFF* _tiff = nullptr;
  std::vector<unsigned char> _row;
  uint32_t _next = 0;
  uint64_t _at = 0, _size = 0;
  // Set by the callbacks as well as the methods, so a failed write or seek stops later rows even
  // where libtiff's own result does not show it.
  bool _failed = false;
};

}  // namespace

std::unique_ptr<ZAVMMediaImageFileWriter> ZAVMakeTiffWriter(const ZAVMMediaImageFileSettings& settings,
                                                            ZAVMMediaImageFileOutput output) {
  auto writer = std::make_unique<TiffWriter>(std::move(output));
  if (!writer->Begin(settings)) return nullptr;
  return writer;
}
