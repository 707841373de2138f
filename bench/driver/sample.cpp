/*
 * Reduces the figures a sample holds to a median and a one-line summary, sorting a copy so that
 * the order of the runs stays intact.
 */
#include "sample.h"

#include <algorithm>

double Sample::median() const
{
    if (m_values.isEmpty())
        return -1;
    QList<double> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    // For 4, 1, 3, 2 this is 2, and sorted[1] and sorted[2] average to 2.5.
    const qsizetype middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

QString Sample::describe(int decimals) const
{
    if (m_values.isEmpty())
        return QStringLiteral("-");
    const auto [low, high] = std::minmax_element(m_values.cbegin(), m_values.cend());
    return QStringLiteral("%1 (%2-%3, n=%4)")
        .arg(median(), 0, 'f', decimals)
        .arg(*low, 0, 'f', decimals)
        .arg(*high, 0, 'f', decimals)
        .arg(m_values.size());
}
