#include "shape.h"

#include "filter.h"
#include "recordset_impl.h"

#include <QRegularExpression>

namespace ado::detail {

namespace {

const QRegularExpression kShape(
    QStringLiteral(R"(^\s*SHAPE\s*\{(.*)\}\s*AS\s+(\w+)\s+COMPUTE\s+(\w+)\s+BY\s+(.+?)\s*$)"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

QString unquote(QString name) {
    name = name.trimmed();
    if (name.size() >= 2 &&
        ((name.front() == QLatin1Char('\'') && name.back() == QLatin1Char('\'')) ||
         (name.front() == QLatin1Char('[') && name.back() == QLatin1Char(']'))))
        name = name.mid(1, name.size() - 2);
    return name;
}

bool sameGroup(const Row& row, const std::vector<oleaut::Variant>& key,
               const std::vector<int>& by) {
    for (std::size_t i = 0; i < by.size(); ++i)
        if (compareValues(row.values[std::size_t(by[i])], key[i]) != 0) return false;
    return true;
}

}  // namespace

bool isShapeCommand(const QString& text) {
    return text.trimmed().startsWith(QLatin1String("SHAPE"), Qt::CaseInsensitive);
}

void openShaped(RecordsetImpl& parent, const QString& text, const std::vector<BoundValue>& values) {
    const auto match = kShape.match(text);
    if (!match.hasMatch() || match.captured(2).compare(match.captured(3), Qt::CaseInsensitive) != 0)
        parent.connection->raise(kErrorInCommand, QStringLiteral("MSDataShape"),
                                 QStringLiteral("Error de sintaxis en el comando SHAPE."));
    RecordsetImpl source;
    source.start(parent.connection, adOpenStatic, adLockReadOnly);
    source.openStatement(match.captured(1), values, QString());
    source.fetchAll();

    std::vector<int> by;
    std::vector<ColumnInfo> columns{
        ColumnInfo{match.captured(2), adChapter, 0, 0, SQL_UNKNOWN_TYPE, 0}};
    for (const QString& name : match.captured(4).split(QLatin1Char(','))) {
        const int index = source.columnIndex(unquote(name));
        if (index < 0)
            parent.connection->raise(kErrorItemNotFound, QStringLiteral("MSDataShape"),
                                     QStringLiteral("La columna %1 no existe.").arg(unquote(name)));
        by.push_back(index);
        columns.push_back(source.columns[std::size_t(index)]);
    }

    std::vector<Row> parents;
    for (Row& row : source.rows) {
        auto group = std::find_if(parents.begin(), parents.end(), [&](const Row& p) {
            return sameGroup(row, {p.values.begin() + 1, p.values.end()}, by);
        });
        if (group == parents.end()) {
            Row p;
            p.values.emplace_back();
            for (int i : by) p.values.push_back(row.values[std::size_t(i)]);
            p.chapter = std::make_shared<RecordsetImpl>();
            p.chapter->start(parent.connection, adOpenStatic, adLockReadOnly);
            p.chapter->openRows(source.columns, {});
            parents.push_back(std::move(p));
            group = parents.end() - 1;
        }
        group->chapter->rows.push_back(std::move(row));
    }
    parent.openRows(std::move(columns), std::move(parents));
}

}  // namespace ado::detail
