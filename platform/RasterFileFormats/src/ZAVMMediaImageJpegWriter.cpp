// JPEG (JFIF) through libjpeg: RGB scanlines at the given quality, the resolution
// as the JFIF density in dots per inch.
#include "ZAVMMediaImageWriters.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

constexpr size_t kBufferBytes = 1 << 16;

class JpegWriter : public ZAVMMediaImageFileWriter {
public:
  explicit JpegWriter(ZAVMMediaImageFileOutput output) : _output(std::move(output)), _buffer(kBufferBytes) {}
  ~JpegWriter() override {
    // Set only once jpeg_create_compress has returned, so a failed creation is not destroyed.
    if (_made) jpeg_destroy_compress(&_jpeg);
  }

  bool Begin(const ZAVMMediaImageFileSettings& settings) {
    _jpeg.err = jpeg_std_error(&_error.pub);
    _error.pub.error_exit = OnError;
    _error.pub.output_message = [](j_common_ptr) {};
    // libjpeg does not expect error_exit to return, so OnError jumps back here instead. Each
    // method that calls libjpeg sets the jump anew, because a jump into a method that has already
    // returned is undefined.
    if (setjmp(_error.jump)) return false;
    jpeg_create_compress(&_jpeg);
    _made = true;
    _jpeg.client_data = this;
    _destination.init_destination = [](j_compress_ptr) {};
    _destination.empty_output_buffer = OnBufferFull;
    _destination.term_destination = OnEnd;
    _destination.next_output_byte = _buffer.data();
    _destination.free_in_buffer = _buffer.size();
    // Set after jpeg_create_compress, which clears the struct's other fields.
    _jpeg.dest = &_destination;
    _jpeg.image_width = settings.width;
    _jpeg.image_height = settings.height;
    _jpeg.input_components = 3;
    _jpeg.in_color_space = JCS_RGB;
    // Reads in_color_space, so that comes before; quality and density come after, since the
    // defaults would overwrite them.
    jpeg_set_defaults(&_jpeg);
    // TRUE keeps the quantization values within 255, as baseline JPEG requires.
    jpeg_set_quality(&_jpeg, std::clamp(settings.quality, 1, 100), TRUE);
    _jpeg.write_JFIF_header = TRUE;
    _jpeg.density_unit = 1;  // dots per inch
    _jpeg.X_density = _jpeg.Y_density = static_cast<UINT16>(std::clamp(settings.dpi, 1, 65535));
    jpeg_start_compress(&_jpeg, TRUE);
    return true;
  }

  bool WriteRow(const unsigned char* rgb) override {
    if (_failed) return false;
    // The assignment marks the writer as failed and its negation answers false, so later calls
    // stop at the check above.
    if (setjmp(_error.jump)) return !(_failed = true);
    JSAMPROW row = const_cast<JSAMPROW>(rgb);  // read only by libjpeg
    jpeg_write_scanlines(&_jpeg, &row, 1);
    return true;
  }

  bool Finish() override {
    if (_failed) return false;
    if (setjmp(_error.jump)) return !(_failed = true);
    // Writes what is left through OnEnd. Fewer rows than image_height is an error to libjpeg, so
    // it ends in the jump and answers false.
    jpeg_finish_compress(&_jpeg);
    return true;
  }

private:
  struct Error {
    // Has to stay the first member: OnError casts libjpeg's pointer to pub back to the whole
    // Error.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
  };
  static void OnError(j_common_ptr jpeg) { std::longjmp(reinterpret_cast<Error*>(jpeg->err)->jump, 1); }
  static JpegWriter* Self(j_compress_ptr jpeg) { return static_cast<JpegWriter*>(jpeg->client_data); }
  // libjpeg calls this with the buffer full and expects all of it to be written, whatever
  // free_in_buffer says. It either empties the buffer or jumps, so libjpeg never suspends in the
  // middle of a row.
  static boolean OnBufferFull(j_compress_ptr jpeg) {
    JpegWriter* self = Self(jpeg);
    if (!self->_output.write(self->_buffer.data(), self->_buffer.size())) OnError(reinterpret_cast<j_common_ptr>(jpeg));
    self->_destination.next_output_byte = self->_buffer.data();
    self->_destination.free_in_buffer = self->_buffer.size();
    return TRUE;
  }
  static void OnEnd(j_compress_ptr jpeg) {
    JpegWriter* self = Self(jpeg);
    // Only the filled part is written: with 65000 of the 65536 bytes free, 536 go out.
    const size_t used = self->_buffer.size() - self->_destination.free_in_buffer;
    if (used && !self->_output.write(self->_buffer.data(), used)) OnError(reinterpret_cast<j_common_ptr>(jpeg));
  }

  ZAVMMediaImageFileOutput _output;
  std::vector<unsigned char> _buffer;
  jpeg_compress_struct _jpeg{};
  Error _error{};
  jpeg_destination_mgr _destination{};
  bool _made = false, _failed = false;
};

}  // namespace

std::unique_ptr<ZAVMMediaImageFileWriter> ZAVMakeJpegWriter(const ZAVMMediaImageFileSettings& settings,
                                                            ZAVMMediaImageFileOutput output) {
  auto writer = std::make_unique<JpegWriter>(std::move(output));
  if (!writer->Begin(settings)) return nullptr;
  return writer;
}
