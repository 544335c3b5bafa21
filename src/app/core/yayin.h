#pragma once

// A part's change signals are emitted in one step after each action: a value is compared with the
// one last announced, and only a changed value is remembered and announced.
template <class T, class Nesne, class Sinyal>
void degistiyseYayinla(const T &deger, T &yayinlanan, Nesne *nesne, Sinyal sinyal)
{
    if (deger == yayinlanan)
        return;
    yayinlanan = deger;
    (nesne->*sinyal)();
}
