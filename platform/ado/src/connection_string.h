#pragma once
// Connection strings: "key=value;" pairs, a value in braces when it holds ";" or "}".

#include <QString>

#include <utility>
#include <vector>

namespace ado::detail {

using Attributes = std::vector<std::pair<QString, QString>>;

Attributes parseConnectionString(const QString& text);
QString joinConnectionString(const Attributes& attributes);

// What the driver is given for a connection string of the ODBC or the data-shaping provider,
// with the user and password of the open call. `shaping` tells whether SHAPE commands are
// accepted; false with an empty result means an unknown provider.
struct DriverConnection {
    QString odbcString;
    bool shaping = false;
    bool knownProvider = true;
};
DriverConnection driverConnection(const QString& text, const QString& user,
                                  const QString& password);

}  // namespace ado::detail
