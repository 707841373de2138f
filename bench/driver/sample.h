#pragma once

#include <QList>
#include <QString>

// The figures of one measure over several runs.
class Sample
{
public:
    void add(double value)
    {
        if (value >= 0)
            m_values.append(value);
    }
    bool isEmpty() const { return m_values.isEmpty(); }
    double median() const;
    // "median (min-max, n runs)", or "-" without figures.
    QString describe(int decimals) const;

private:
    QList<double> m_values;
};
