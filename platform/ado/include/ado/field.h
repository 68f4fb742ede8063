#pragma once
// One column of a record set's current row. A field is a view on its record set: it reads and
// writes the row that is current when it is used.

#include "ado/enums.h"
#include "oleaut/variant.h"

#include <QString>

#include <memory>

namespace ado {

class Recordset;
struct RecordsetImpl;

class Field {
public:
    // A field keeps its record set alive; used after the record set was closed or opened again
    // without its column, it fails with the object-closed or item-not-found error.
    Field(std::shared_ptr<RecordsetImpl> recordset, int index)
        : m_rs(std::move(recordset)), m_index(index) {}

    QString Name() const;
    DataTypeEnum Type() const;
    long DefinedSize() const;
    long Attributes() const;  // adFldLong for long data
    long ActualSize() const;  // characters or bytes of the current value
    // Null stays Null; an empty text stays empty. A chapter field gives Empty: see Chapter().
    oleaut::Variant Value() const;
    // Changing a value starts an edit of the current row (or fills the row being added).
    void SetValue(const oleaut::Variant& value);
    // The next piece of a long value, at most `length` characters; Null once it is exhausted
    // (and for a Null value). Moving to another row starts over.
    oleaut::Variant GetChunk(long length) const;
    // The child record set of a shaped row (Type() == adChapter).
    Recordset Chapter() const;

private:
    std::shared_ptr<RecordsetImpl> m_rs;
    int m_index;
};

}  // namespace ado
