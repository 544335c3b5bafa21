#pragma once

#include <QStringList>

#include <type_traits>

// The ids of a list of records, in list order: categories by `id`, channels by `sid` (a field in
// stand-in records, a getter in the catalogue's Kanal).
template <typename Liste>
QStringList idler(const Liste &liste)
{
    QStringList s;
    for (const auto &k : liste)
        s << k.id;
    return s;
}

template <typename Liste>
QStringList sidler(const Liste &liste)
{
    QStringList s;
    for (const auto &k : liste) {
        using K = std::decay_t<decltype(k)>;
        if constexpr (std::is_member_function_pointer_v<decltype(&K::sid)>)
            s << k.sid();
        else
            s << k.sid;
    }
    return s;
}
