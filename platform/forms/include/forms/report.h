#pragma once
// The banded report runtime of a forms program: a report bound to a command's record set, with
// a page header and footer on every page, a group header for each row of a shaped record set,
// and a detail band for each row (of the record set, or of each group's child rows). Bands hold
// labels, text boxes bound to columns and lines, placed in twips. Label captions may carry the
// codes %d (today's date), %p (the page number) and %P (the number of pages).
//
// The report is laid out and painted with Qt's painter on any paged device: the preview window
// (Qt's print preview, shown modally through the interaction service), a printer, or a PDF.

#include "ado/recordset.h"
#include "oleaut/variant.h"

#include <QDate>
#include <QPrintPreviewDialog>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace forms {

enum class RptControlKind { Label, TextBox, Line };

struct RptControl {
    RptControlKind kind = RptControlKind::Label;
    // Place and size within the band, in twips. A line runs from the top-left corner to the
    // bottom-right one (height 0: a horizontal rule).
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString caption;    // a label's text, with the codes
    QString dataField;  // a text box's column
    double fontSize = 9;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    // A text box that grows downwards for a long or multi-line value; the controls below it
    // and the band move down with it.
    bool canGrow = false;
    // How a text box shows its column's value; by default its text (Null: empty).
    std::function<QString(const oleaut::Variant&)> dataFormat;
};

struct RptSection {
    int height = 0;  // twips
    std::vector<RptControl> controls;
};

class DataReport {
public:
    explicit DataReport(QString caption);
    virtual ~DataReport() = default;
    DataReport(const DataReport&) = delete;
    DataReport& operator=(const DataReport&) = delete;

    const QString& Caption() const { return m_caption; }

    RptSection PageHeader;
    RptSection GroupHeader;  // used with a data member only
    RptSection Detail;
    RptSection PageFooter;

    // Margins in twips.
    int LeftMargin = 1080;
    int RightMargin = 1080;
    int TopMargin = 1080;
    int BottomMargin = 1080;

    // The rows. With a data member, each row of `recordset` is a group (its group header) and
    // its chapter column `dataMember` gives the group's detail rows. The rows are read once,
    // at the first layout, from the first row of the record set as it stands then.
    void SetDataSource(ado::Recordset recordset, QString dataMember = {});
    // The date that %d shows (today when never set).
    void SetDate(const QDate& date) { m_date = date; }

    // Lays the report out on the device and paints every page; the number of pages.
    int PaintReport(QPagedPaintDevice& device);
    // Prints on a printer as it is set up.
    int PrintReport(QPrinter& printer);
    // Writes the report as a PDF file (through a temporary file, so a failure leaves what was
    // there); false when the file cannot be written.
    bool ExportReport(const QString& path);
    // Shows the preview window modally over `owner`, from which the user prints or writes a
    // PDF; the interaction service's code.
    int Show(QWidget* owner = nullptr);

private:
    struct Band {
        const RptSection* section;
        std::map<QString, QString> values;
        bool groupHeader = false;
    };
    struct Placement {
        std::size_t band;
        double y;  // where the band's top is on the page, in device pixels (above the page's
                   // body for the rest of a band begun on an earlier page)
    };
    struct Metrics;

    void ReadRows();
    Band MakeBand(const RptSection& section, const ado::Recordset& rs, bool groupHeader) const;
    std::vector<std::vector<Placement>> Paginate(const Metrics& m, QPaintDevice& device) const;
    void PaintSection(QPainter& p, const Metrics& m, const RptSection& section,
                      const std::map<QString, QString>& values, double y, double clipTop,
                      double clipBottom, int page, int pages) const;
    QString Expand(const QString& caption, int page, int pages) const;

    QString m_caption;
    ado::Recordset m_source;
    QString m_dataMember;
    bool m_read = false;
    std::vector<Band> m_bands;
    QDate m_date;
};

// The preview window: Qt's print preview of one report. Tests that answer it through the
// interaction service reach the report it shows.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    ReportPreview(DataReport& report, QPrinter& printer, QWidget* owner);
    DataReport& Report() const { return m_report; }

private:
    DataReport& m_report;
};

}  // namespace forms
