#include "forms/report.h"

#include "framework/interaction.h"
#include "oleaut/convert.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextLayout>

namespace forms {
namespace {

constexpr double kTwipsPerInch = 1440.0;
// Rules are drawn one point wide.
constexpr int kLineWidth = 20;
const QString kFontFamily = QStringLiteral("DejaVu Sans");

QFont FontOf(const RptControl& c) {
    QFont f(kFontFamily);
    f.setPointSizeF(c.fontSize);
    f.setBold(c.bold);
    // Without ligatures, so that a PDF of the report gives back the very text ("fi", not one
    // glyph for both) to whoever searches or copies it.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QString ShownText(const oleaut::Variant& v) {
    if (v.isNull() || v.isEmpty()) return {};
    QString text = oleaut::toBstr(v);
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace

// Twips to the device's pixels, and where the page's bands go.
struct DataReport::Metrics {
    explicit Metrics(const DataReport& r, const QPaintDevice& device)
        : dpi(device.logicalDpiY()),
          pageHeight(device.height()),
          left(px(r.LeftMargin)),
          headerTop(px(r.TopMargin)),
          bodyTop(headerTop + px(r.PageHeader.height)),
          footerTop(pageHeight - px(r.BottomMargin) - px(r.PageFooter.height)),
          bodyBottom(footerTop) {}
    double px(int twips) const { return twips * dpi / kTwipsPerInch; }

    double dpi;
    double pageHeight;
    double left;
    double headerTop;
    double bodyTop;
    double footerTop;
    double bodyBottom;
};

namespace {

// One line of a growing text box, placed within the box.
struct TextLine {
    QString text;
    double top;
    double height;
};

// How far each control of a band moves down, how much each one grows for its value, and the
// lines of the growing ones.
struct BandLayout {
    std::vector<double> shift;
    std::vector<double> growth;
    std::vector<std::vector<TextLine>> lines;
    double height = 0;
};

std::vector<TextLine> WrapLines(const QString& text, const QFont& font, double width,
                                QPaintDevice& device) {
    std::vector<TextLine> lines;
    const QFontMetricsF fm(font, &device);
    double y = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font, &device);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back(
                {paragraph.mid(line.textStart(), line.textLength()), y, fm.lineSpacing()});
            y += fm.lineSpacing();
        }
        layout.endLayout();
    }
    return lines;
}

BandLayout LayOut(const RptSection& section, const std::map<QString, QString>& values,
                  const std::function<double(int)>& px, QPaintDevice& device) {
    BandLayout l;
    const std::size_t n = section.controls.size();
    l.shift.assign(n, 0);
    l.growth.assign(n, 0);
    l.lines.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const RptControl& c = section.controls[i];
        if (!c.canGrow || c.kind != RptControlKind::TextBox) continue;
        const auto it = values.find(c.dataField);
        l.lines[i] =
            WrapLines(it == values.end() ? QString() : it->second, FontOf(c), px(c.width), device);
        const double need =
            l.lines[i].empty() ? 0 : l.lines[i].back().top + l.lines[i].back().height;
        l.growth[i] = std::max(0.0, need - px(c.height));
    }
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        total += l.growth[i];
        const RptControl& c = section.controls[i];
        for (std::size_t g = 0; g < n; ++g) {
            const RptControl& grower = section.controls[g];
            if (g != i && l.growth[g] > 0 && grower.top + grower.height <= c.top)
                l.shift[i] += l.growth[g];
        }
    }
    l.height = px(section.height) + total;
    return l;
}

// The stretches of a band that a page break must not cut: each line of a growing text box and
// each other control, from its top to its bottom within the band.
std::vector<std::pair<double, double>> Spans(const RptSection& section, const BandLayout& l,
                                             const std::function<double(int)>& px) {
    std::vector<std::pair<double, double>> spans;
    for (std::size_t i = 0; i < section.controls.size(); ++i) {
        const RptControl& c = section.controls[i];
        const double top = px(c.top) + l.shift[i];
        if (!l.lines[i].empty()) {
            for (const TextLine& line : l.lines[i])
                spans.emplace_back(top + line.top, top + line.top + line.height);
        } else if (!c.canGrow) {
            spans.emplace_back(top, top + px(c.height));
        }
    }
    return spans;
}

// Where a band that goes on past `limit` (measured from the band's top) is best cut: the
// lowest place at or above the limit that cuts no line or control, else the limit itself.
double CutAt(const std::vector<std::pair<double, double>>& spans, double from, double limit) {
    double best = limit;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [top, bottom] : spans)
            if (top < best && bottom > best) {
                best = top;
                moved = true;
            }
    }
    return best > from ? best : limit;
}

}  // namespace

DataReport::DataReport(QString caption) : m_caption(std::move(caption)) {}

void DataReport::SetDataSource(ado::Recordset recordset, QString dataMember) {
    m_source = std::move(recordset);
    m_dataMember = std::move(dataMember);
    m_read = false;
    m_bands.clear();
}

DataReport::Band DataReport::MakeBand(const RptSection& section, const ado::Recordset& rs,
                                      bool groupHeader) const {
    Band band{&section, {}, groupHeader};
    for (const RptControl& c : section.controls) {
        if (c.kind != RptControlKind::TextBox || c.dataField.isEmpty()) continue;
        const oleaut::Variant v = rs.Fields(c.dataField).Value();
        band.values[c.dataField] = c.dataFormat ? c.dataFormat(v) : ShownText(v);
    }
    return band;
}

void DataReport::ReadRows() {
    if (m_read) return;
    m_bands.clear();
    if (m_source.State() == ado::adStateOpen) {
        if (!(m_source.BOF() && m_source.adoEOF())) m_source.MoveFirst();
        for (; !m_source.adoEOF(); m_source.MoveNext()) {
            if (m_dataMember.isEmpty()) {
                m_bands.push_back(MakeBand(Detail, m_source, false));
                continue;
            }
            m_bands.push_back(MakeBand(GroupHeader, m_source, true));
            ado::Recordset children = m_source.Fields(m_dataMember).Chapter();
            for (; !children.adoEOF(); children.MoveNext())
                m_bands.push_back(MakeBand(Detail, children, false));
        }
    }
    m_read = true;
}

std::vector<std::vector<DataReport::Placement>> DataReport::Paginate(const Metrics& m,
                                                                     QPaintDevice& device) const {
    const auto px = [&m](int tw) { return m.px(tw); };
    std::vector<BandLayout> layouts;
    for (const Band& b : m_bands) layouts.push_back(LayOut(*b.section, b.values, px, device));
    std::vector<std::vector<Placement>> pages(1);
    double y = m.bodyTop;
    for (std::size_t i = 0; i < m_bands.size(); ++i) {
        const double h = layouts[i].height;
        // A group header goes to the next page rather than stand alone at a page's foot.
        double need = h;
        if (m_bands[i].groupHeader && i + 1 < m_bands.size() && !m_bands[i + 1].groupHeader)
            need += layouts[i + 1].height;
        if (y + need > m.bodyBottom && y > m.bodyTop) {
            pages.emplace_back();
            y = m.bodyTop;
        }
        // A band taller than a whole page goes on over the next pages, cut between lines.
        double drawn = 0;
        while (true) {
            pages.back().push_back({i, y - drawn});
            if (y + h - drawn <= m.bodyBottom || m.bodyBottom <= m.bodyTop) {
                y += h - drawn;
                break;
            }
            drawn =
                CutAt(Spans(*m_bands[i].section, layouts[i], px), drawn, drawn + m.bodyBottom - y);
            pages.emplace_back();
            y = m.bodyTop;
        }
    }
    return pages;
}

QString DataReport::Expand(const QString& caption, int page, int pages) const {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar code = i + 1 < caption.size() ? caption[i + 1] : QChar();
        if (caption[i] != QLatin1Char('%')) {
            out += caption[i];
        } else if (code == QLatin1Char('d')) {
            out += (m_date.isValid() ? m_date : QDate::currentDate())
                       .toString(QStringLiteral("dd/MM/yyyy"));
            ++i;
        } else if (code == QLatin1Char('p')) {
            out += QString::number(page);
            ++i;
        } else if (code == QLatin1Char('P')) {
            out += QString::number(pages);
            ++i;
        } else {
            out += caption[i];
        }
    }
    return out;
}

void DataReport::PaintSection(QPainter& p, const Metrics& m, const RptSection& section,
                              const std::map<QString, QString>& values, double y, double clipTop,
                              double clipBottom, int page, int pages) const {
    const auto px = [&m](int tw) { return m.px(tw); };
    const BandLayout l = LayOut(section, values, px, *p.device());
    // What lies partly outside the page's part of a band is drawn on the page that holds it
    // whole (a band cut over pages is cut between its lines).
    constexpr double kSlack = 0.5;
    const auto inside = [&](double top, double bottom) {
        return top >= clipTop - kSlack && bottom <= clipBottom + kSlack;
    };
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < section.controls.size(); ++i) {
        const RptControl& c = section.controls[i];
        const double top = y + px(c.top) + l.shift[i];
        const double left = m.left + px(c.left);
        if (c.kind == RptControlKind::Line) {
            if (!inside(top, top + px(c.height))) continue;
            p.setPen(QPen(Qt::black, px(kLineWidth)));
            p.drawLine(QPointF(left, top), QPointF(left + px(c.width), top + px(c.height)));
            p.setPen(Qt::black);
            continue;
        }
        p.setFont(FontOf(c));
        if (c.canGrow && c.kind == RptControlKind::TextBox) {
            for (const TextLine& line : l.lines[i])
                if (inside(top + line.top, top + line.top + line.height))
                    p.drawText(QRectF(left, top + line.top, px(c.width), line.height),
                               static_cast<int>(c.alignment) | Qt::AlignTop, line.text);
            continue;
        }
        if (!inside(top, top + px(c.height))) continue;
        QString text;
        if (c.kind == RptControlKind::Label) {
            text = Expand(c.caption, page, pages);
        } else {
            const auto it = values.find(c.dataField);
            if (it != values.end()) text = it->second;
        }
        const QRectF box(left, top, px(c.width), px(c.height));
        p.save();
        p.setClipRect(box);
        p.drawText(box, static_cast<int>(c.alignment) | Qt::AlignTop | Qt::TextSingleLine, text);
        p.restore();
    }
}

int DataReport::PaintReport(QPagedPaintDevice& device) {
    ReadRows();
    const Metrics m(*this, device);
    const auto pages = Paginate(m, device);
    const int count = static_cast<int>(pages.size());
    QPainter p(&device);
    for (int page = 0; page < count; ++page) {
        if (page > 0) device.newPage();
        const int number = page + 1;
        PaintSection(p, m, PageHeader, {}, m.headerTop, 0, m.bodyTop, number, count);
        for (const Placement& at : pages[page])
            PaintSection(p, m, *m_bands[at.band].section, m_bands[at.band].values, at.y, m.bodyTop,
                         m.bodyBottom, number, count);
        PaintSection(p, m, PageFooter, {}, m.footerTop, m.footerTop, m.pageHeight, number, count);
    }
    p.end();
    return count;
}

int DataReport::PrintReport(QPrinter& printer) {
    printer.setFullPage(true);
    printer.setDocName(m_caption);
    return PaintReport(printer);
}

bool DataReport::ExportReport(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        writer.setTitle(m_caption);
        PaintReport(writer);
    }
    return file.commit();
}

int DataReport::Show(QWidget* owner) {
    // A failure to read the rows reaches the caller here, not inside the preview's painting.
    ReadRows();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    ReportPreview preview(*this, printer, owner);
    return framework::InteractionService::runModal(preview);
}

ReportPreview::ReportPreview(DataReport& report, QPrinter& printer, QWidget* owner)
    : QPrintPreviewDialog(&printer, owner), m_report(report) {
    setWindowTitle(report.Caption());
    resize(900, 1000);
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { m_report.PrintReport(*target); });
}

}  // namespace forms
