// SPDX-License-Identifier: MIT
// The consoles' stream buffers on their own: what the game writes reaches
// the platform's writer once, in order, in pieces no larger than the buffer;
// what the platform's reader gives is read once, in order, to its end.
#include "frontend/konsola/bufor_wejscia.h"
#include "frontend/konsola/bufor_wyjscia.h"

#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

class Zapisywany : public BuforWyjscia {
public:
    std::vector<std::string> zapisy;

protected:
    bool wypisz(const char* dane, std::size_t ile) override
    {
        zapisy.emplace_back(dane, ile);
        return true;
    }
};

class Czytany : public BuforWejscia<64> {
public:
    explicit Czytany(std::string tresc) : zrodlo(std::move(tresc)) {}

protected:
    std::size_t wczytaj(char* cel, std::size_t miejsce) override
    {
        // Two lines a read, as a pipe might give them.
        const std::size_t ile = zrodlo.copy(cel, miejsce < 4 ? miejsce : 4, polozenie);
        polozenie += ile;
        return ile;
    }

private:
    std::string zrodlo;
    std::size_t polozenie = 0;
};

TEST(BuforWyjscia, WiecejNizJegoRozmiarMiedzyOproznieniamiWychodziRazIPoKolei)
{
    Zapisywany bufor;
    std::ostream strumien(&bufor);
    std::string napisane;
    // Numbers, so that a byte lost or written twice shows, in pieces of
    // every length and as single characters past the buffer's end.
    for (int i = 0; napisane.size() < 3 * BuforWyjscia::rozmiar + 17; ++i) {
        const std::string kawalek = std::to_string(i) + (i % 7 == 0 ? std::string(static_cast<std::size_t>(i % 300), '.') : " ");
        if (i % 2 == 0)
            strumien << kawalek;
        else
            for (const char znak : kawalek)
                strumien.put(znak);
        napisane += kawalek;
    }
    strumien.flush();
    std::string wyszlo;
    for (const std::string& zapis : bufor.zapisy) {
        EXPECT_LE(zapis.size(), BuforWyjscia::rozmiar);
        wyszlo += zapis;
    }
    EXPECT_EQ(wyszlo, napisane);
    EXPECT_GE(bufor.zapisy.size(), 4u);
}

TEST(BuforWejscia, CzytaKazdyBajtRazIPoKoleiDoKonca)
{
    std::string tresc;
    for (int i = 0; i < 40; ++i)
        tresc += std::to_string(i) + "\n";
    Czytany bufor(tresc);
    std::istream strumien(&bufor);
    std::string wiersz;
    std::getline(strumien, wiersz);
    ASSERT_EQ(wiersz, "0");
    const std::string reszta{std::istreambuf_iterator<char>(strumien), std::istreambuf_iterator<char>()};
    EXPECT_EQ(reszta, tresc.substr(2));
    EXPECT_EQ(strumien.get(), std::char_traits<char>::eof());
}

} // namespace
