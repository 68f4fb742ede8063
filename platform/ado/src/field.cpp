#include "ado/field.h"

#include "ado/recordset.h"
#include "oleaut/convert.h"
#include "recordset_impl.h"

namespace ado {

namespace {

const detail::ColumnInfo& info(const std::shared_ptr<RecordsetImpl>& rs, int index) {
    rs->requireColumn(index);
    return rs->columns[std::size_t(index)];
}

}  // namespace

QString Field::Name() const {
    return info(m_rs, m_index).name;
}

DataTypeEnum Field::Type() const {
    return info(m_rs, m_index).type;
}

long Field::DefinedSize() const {
    return info(m_rs, m_index).definedSize;
}

long Field::Attributes() const {
    return info(m_rs, m_index).attributes;
}

long Field::ActualSize() const {
    info(m_rs, m_index);
    const oleaut::Variant& v = m_rs->value(m_index);
    if (v.isNull()) return 0;
    if (v.isArray()) return long(v.array().size());
    return long(oleaut::toBstr(v).size());
}

oleaut::Variant Field::Value() const {
    info(m_rs, m_index);
    return m_rs->value(m_index);
}

void Field::SetValue(const oleaut::Variant& value) {
    info(m_rs, m_index);
    m_rs->setValue(m_index, value);
}

oleaut::Variant Field::GetChunk(long length) const {
    info(m_rs, m_index);
    const oleaut::Variant& v = m_rs->value(m_index);
    if (v.isNull()) return v;
    const QString text = oleaut::toBstr(v);
    long& offset = m_rs->chunkOffsets[std::size_t(m_index)];
    if (offset >= long(text.size())) return oleaut::Variant::null();
    const QString piece = text.mid(offset, std::max(0L, length));
    offset += long(piece.size());
    return oleaut::Variant(piece);
}

Recordset Field::Chapter() const {
    info(m_rs, m_index);
    Row& row = m_rs->current();
    if (!row.chapter)
        m_rs->raise(kErrorFeatureNotAvailable,
                    QStringLiteral("El campo no contiene un conjunto de registros."));
    return Recordset(row.chapter);
}

}  // namespace ado
