#pragma once
// Filter expressions and sort orders over rows already read.

#include "odbc.h"
#include "oleaut/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado::detail {

// <0, 0 or >0. Null sorts first; numbers compare as numbers, texts without regard to case.
int compareValues(const oleaut::Variant& a, const oleaut::Variant& b);

class RowFilter {
public:
    struct Node;
    // Throws DatabaseError kErrorInvalidArgument for an expression it cannot read or a column
    // that does not exist.
    static RowFilter parse(const QString& expression, const std::vector<ColumnInfo>& columns);
    bool matches(const std::vector<oleaut::Variant>& values) const;

private:
    std::shared_ptr<Node> m_root;
};

struct SortKey {
    int column = 0;
    bool descending = false;
};
std::vector<SortKey> parseSort(const QString& text, const std::vector<ColumnInfo>& columns);

}  // namespace ado::detail
