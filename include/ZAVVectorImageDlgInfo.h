#pragma once
// ZAVVectorImageDlgInfo: the information window of a vector print file, a tab
// container of up to three pages in the frame "MainFrame":
//   "PageFile"       (a file of a known kind) its name, folder, access ("read only"
//                    or "read write"), modification date ("%Y - %m/%d - %H:%M"),
//                    kind and size ("<n> Bytes"), and the button "MoreButton" when
//                    made with More;
//   "PageMemory"     (with an image) the image's initial format, initial and current
//                    size (" mm"), scale and rotation (" degre");
//   "PageStatistic"  (a file of a known kind) the list "List" of the statistics that
//                    the print-file interpreter of its kind gives (ZAVPrintInterpreter.h),
//                    empty when there is no interpreter.
// "MoreButton" opens the statistics again in a list window "MoreInfo" (none when
// there are none). The image is the caller's when given and never released; without
// one the window loads the file's image itself and releases it with itself.
// OK and the window close end the window: its window-close notification goes to
// itself (its father hears of it), then it is destroyed after the current action.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include "ZAVCollections.h"
#include "ZAVVectorImage.h"

class ZAV_EXPORT ZAVVectorImageDlgInfo : public ZAVDlgDialog {
  ZAV_DECLARE_CLASS(ZAVVectorImageDlgInfo)
public:
  ZAVVectorImageDlgInfo(ZAVDialog* parent, const ZAVString& name, const ZAVVectorImage* image, const char* fileName,
                        int withMore);
  // An empty file name makes neither "PageFile" nor "PageStatistic".
  ZAVVectorImageDlgInfo(ZAVDialog* parent, const ZAVString& name, const ZAVVectorImage* image,
                        ZAVUnicodeString fileName, int withMore);
  ~ZAVVectorImageDlgInfo() override;
  ZAVVectorImageDlgInfo(const ZAVVectorImageDlgInfo&) = delete;
  ZAVVectorImageDlgInfo& operator=(const ZAVVectorImageDlgInfo&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

private:
  void Build(const ZAVVectorImage* image, bool readFacts);
  void ReadFileFacts();
  void CreateControls();
  void CreateLayout();
  // Appends the interpreter's statistics of the file to lines (nothing without one).
  void GetPrimitivesInfo(ZAVListValZAVUnicodeString& lines) const;
  void cb_More(ZAVCommand*, ZAVNotification*, void*);
  void cb_Exit(ZAVCommand*, ZAVNotification*, void*);

  ZAVUnicodeString _fileName;
  int _fileType = 0;
  unsigned char _readOnly = 0;
  int64_t _size = 0;
  ZAVUnicodeString _date;
  ZAVUnicodeString _namePart, _folderPart;
  const ZAVVectorImage* _image = nullptr;  // the caller's, or the one loaded here
  int _withMore = 0;
  ZAVSmartPtr<ZAVVectorImage> _loadedImage;  // the image loaded here, released with the window
  float _initialWidth = 0, _initialHeight = 0, _currentWidth = 0, _currentHeight = 0;
  float _scale = 0, _rotation = 0;
  ZAVString _initialFormat;

  ZAVDlgFrame* _mainFrame = nullptr;
  ZAVDlgTabContainer* _tabContainer = nullptr;
  ZAVDlgTabPage *_pageFile = nullptr, *_pageMemory = nullptr, *_pageStatistic = nullptr;
  ZAVDlgLabel *_nameLabel = nullptr, *_pathLabel = nullptr, *_accessLabel = nullptr, *_dateLabel = nullptr,
              *_sizeLabel = nullptr, *_typeLabel = nullptr, *_initFormatLabel = nullptr, *_initSizeLabel = nullptr,
              *_currentSizeLabel = nullptr, *_scaleLabel = nullptr, *_rotationLabel = nullptr;
  ZAVDlgEditor *_nameInfo = nullptr, *_pathInfo = nullptr, *_accessInfo = nullptr, *_dateInfo = nullptr,
               *_sizeInfo = nullptr, *_typeInfo = nullptr, *_initFormatInfo = nullptr, *_initSizeWidthInfo = nullptr,
               *_initSizeHeightInfo = nullptr, *_currentSizeWidthInfo = nullptr, *_currentSizeHeightInfo = nullptr,
               *_scaleInfo = nullptr, *_rotationInfo = nullptr;
  ZAVDlgPushButton* _moreButton = nullptr;
  ZAVDlgSelectorList* _list = nullptr;
};
