/*
 * Copies a rectangle of the screen into memory and writes it as a PNG file through the Windows
 * Imaging Component. SaveWindowAsPng takes the window's rectangle, CopyFromScreen fetches the
 * pixels, and WritePng opens an encoder and writes one frame. The COM calls are chained through
 * Steps, so the first failure skips the rest and its HRESULT reaches the returned message. An
 * empty message means success.
 */
#include "test_support/screenshot.hpp"

#include "test_support/program_folder.hpp"

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <sstream>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace support {

ScreenPixels CopyFromScreen(const RECT& rect) {
    ScreenPixels pixels;
    pixels.width = static_cast<UINT>(rect.right - rect.left);
    pixels.height = static_cast<UINT>(rect.bottom - rect.top);
    // Rows of a 24-bit bitmap are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes,
    // and (15 + 3) & ~3 gives 16.
    pixels.stride = (pixels.width * 3 + 3) & ~3U;
    pixels.bgr.resize(static_cast<std::size_t>(pixels.stride) * pixels.height);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(pixels.width);
    // A negative height asks for the top row first, the order in which WritePixels expects the
    // rows; a positive one would turn the picture upside down.
    info.bmiHeader.biHeight = -static_cast<LONG>(pixels.height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, rect.right - rect.left, rect.bottom - rect.top, screen, rect.left,
           rect.top, SRCCOPY);
    // GDI may queue drawing calls, so the copy must be finished before the bits are read directly.
    GdiFlush();
    const auto* first = static_cast<const BYTE*>(bits);
    std::copy(first, first + pixels.bgr.size(), pixels.bgr.begin());
    // The bitmap has to be out of the device context before it can be deleted. The pixels are
    // already copied, because the bits go with the bitmap.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

namespace {

// Each step runs only while the ones before it succeeded.
class Steps {
public:
    // Steps are passed as lambdas so that nothing in them is evaluated after a failure. A step may
    // thus use a pointer that an earlier one filled in.
    template <class Step>
    Steps& Then(Step step) {
        if (SUCCEEDED(result_)) {
            result_ = step();
        }
        return *this;
    }
    [[nodiscard]] HRESULT Result() const { return result_; }

private:
    HRESULT result_ = S_OK;
};

HRESULT OpenPngEncoder(const std::filesystem::path& file, ComPtr<IWICBitmapEncoder>& encoder) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    return Steps()
        .Then([&] {
            return CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_PPV_ARGS(&factory));
        })
        .Then([&] { return factory->CreateStream(&stream); })
        .Then([&] { return stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE); })
        .Then([&] { return factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder); })
        .Then([&] { return encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache); })
        .Result();
}

HRESULT WriteFrame(IWICBitmapEncoder& encoder, const ScreenPixels& pixels) {
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    return Steps()
        .Then([&] { return encoder.CreateNewFrame(&frame, nullptr); })
        .Then([&] { return frame->Initialize(nullptr); })
        .Then([&] { return frame->SetSize(pixels.width, pixels.height); })
        .Then([&] { return frame->SetPixelFormat(&format); })
        .Then([&] {
            // SetPixelFormat may replace the requested format with the nearest one the encoder
            // supports. Writing BGR bytes under another format would garble the picture, so a
            // change counts as a failure.
            return format == GUID_WICPixelFormat24bppBGR ? S_OK
                                                         : WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
        })
        .Then([&] {
            return frame->WritePixels(pixels.height, pixels.stride,
                                      static_cast<UINT>(pixels.bgr.size()),
                                      const_cast<BYTE*>(pixels.bgr.data()));
        })
        .Then([&] { return frame->Commit(); })
        .Then([&] { return encoder.Commit(); })
        .Result();
}

HRESULT WritePng(const ScreenPixels& pixels, const std::filesystem::path& file) {
    ComPtr<IWICBitmapEncoder> encoder;
    return Steps()
        .Then([&] { return OpenPngEncoder(file, encoder); })
        .Then([&] { return WriteFrame(*encoder.Get(), pixels); })
        .Result();
}

}  // namespace

// The pixels come from the screen, not from the window, so whatever covers the window is in the
// picture too.
std::string SaveWindowAsPng(HWND window, const std::filesystem::path& file) {
    const HRESULT initialized = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    RECT rect{};
    GetWindowRect(window, &rect);
    const HRESULT written = WritePng(CopyFromScreen(rect), file);
    // Only a successful CoInitializeEx is balanced. It fails when the thread already uses another
    // threading model, but COM works there all the same, so writing goes ahead. The COM pointers
    // inside WritePng are released by now, as they must be.
    if (SUCCEEDED(initialized)) {
        CoUninitialize();
    }
    if (FAILED(written)) {
        std::ostringstream failure;
        failure << "writing " << file.string() << " failed with HRESULT 0x" << std::hex
                << static_cast<unsigned long>(written);
        return failure.str();
    }
    return {};
}

// The folder lies beside the program's own folder, not in it. An existing one is kept, and failing
// to create it throws.
std::filesystem::path ScreenshotsFolder() {
    std::filesystem::path folder = ThisProgramsFolder().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace support
