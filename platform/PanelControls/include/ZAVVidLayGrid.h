#pragma once
// ZAVVidLayGrid: a grid layout of a styled panel. It places widgets (its own children
// or others of the same panel) in cells: each placed widget has its constraints, the
// cell of its top left corner, the rows and columns it spans, and four flags. The grid
// refers to the widgets it places weakly; a widget that goes leaves the grid.
#include "ZAVBaseUnknown_WR.h"
#include "ZAVVidWidget.h"

#include <map>
#include <vector>

// Where a widget goes: column, row, column span, row span, then the flags: it fills its
// cells across, it fills them down, it takes extra width, it takes extra height.
struct ZAV_EXPORT ZAVVidLayGridConstraints {
  int column = 0, row = 0, columnSpan = 1, rowSpan = 1;
  int fillX = 0, fillY = 0, expandX = 0, expandY = 0;
  ZAVVidLayGridConstraints() = default;
  ZAVVidLayGridConstraints(int c, int r, int cs, int rs, int fx, int fy, int ex, int ey)
      : column(c), row(r), columnSpan(cs), rowSpan(rs), fillX(fx), fillY(fy), expandX(ex), expandY(ey) {}
  friend bool operator==(const ZAVVidLayGridConstraints&, const ZAVVidLayGridConstraints&) = default;
};

class ZAV_EXPORT ZAVVidLayGrid : public ZAVVidWidget {
  ZAV_DECLARE_CLASS(ZAVVidLayGrid)
public:
  ZAVVidLayGrid(ZAVCommand* parent, const ZAVString& name);

  // Pixels between cells.
  void SetCellSpacing(int pixels) { _cellSpacing = pixels; }
  int GetCellSpacing() const { return _cellSpacing; }
  // How much of the extra room a row or column takes (0 by default). A negative index
  // is ignored.
  void SetRowWeight(int row, float weight);
  void SetColumnWeight(int column, float weight);
  float GetRowWeight(int row) const;
  float GetColumnWeight(int column) const;

  // Places child (replacing its constraints when placed already). Answers 0; E_FAIL
  // for a null child, a negative cell or a span below 1.
  HRESULT SetConstraints(ZAVVidWidget* child, const ZAVVidLayGridConstraints& constraints);
  // 1 and the constraints of a placed widget that lives, else 0.
  int GetConstraints(const ZAVVidWidget* child, ZAVVidLayGridConstraints& constraints) const;

private:
  struct Placed {
    ZAVBaseUnknown_WR widget;
    ZAVVidLayGridConstraints constraints;
  };
  int _cellSpacing = 0;
  std::map<int, float> _rowWeights, _columnWeights;
  std::vector<Placed> _placed;
};
