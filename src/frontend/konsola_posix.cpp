// Console services on a POSIX terminal, or on the pipes and files that stand
// in for one when the game is scripted.
#include "konsola.h"

#include "bufor_wyjscia.h"
#include "litery.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iostream>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool terminalWyjscia = false;
bool terminalWejscia = false;
bool klawiszeUtf8 = false;
volatile std::sig_atomic_t tytulUstawiony = 0;
volatile std::sig_atomic_t surowy = 0;
termios zastany{};
termios surowe{};

const char przywrocenieTytulu[] = "\033[23;0t";

bool zapisz(const char* dane, std::size_t ile)
{
    while (ile > 0) {
        const ssize_t zapisane = ::write(STDOUT_FILENO, dane, ile);
        if (zapisane < 0 && errno == EINTR)
            continue;
        if (zapisane <= 0)
            return false;
        dane += zapisane;
        ile -= static_cast<std::size_t>(zapisane);
    }
    return true;
}

// Standard output. The game writes code page 852; a terminal gets each byte
// above ASCII in its own character set, a pipe gets the bytes unchanged.
class Wyjscie : public BuforWyjscia {
public:
    void przekladaj()
    {
        przeklad = true;
        const iconv_t konwersja = iconv_open(nl_langinfo(CODESET), "CP852");
        const bool jestKonwersja = konwersja != reinterpret_cast<iconv_t>(-1);
        for (int kod = 0x80; kod < 0x100; ++kod) {
            const auto bajt = static_cast<unsigned char>(kod);
            if (!jestKonwersja || !przelozZnak(konwersja, bajt)) {
                wysokie[kod - 0x80].bajty[0] = bezOgonka(bajt);
                wysokie[kod - 0x80].dlugosc = 1;
            }
        }
        if (jestKonwersja)
            iconv_close(konwersja);
    }

protected:
    bool wypisz(const char* dane, std::size_t ile) override
    {
        return przeklad ? zapiszPrzelozone(dane, ile) : zapisz(dane, ile);
    }

private:
    struct Znak {
        char bajty[7];
        unsigned char dlugosc;
    };

    // False where the terminal's character set lacks the letter.
    bool przelozZnak(iconv_t konwersja, unsigned char kod)
    {
        Znak& cel = wysokie[kod - 0x80];
        char wejscie = static_cast<char>(kod);
        char* we = &wejscie;
        std::size_t zostalo = 1;
        char* wy = cel.bajty;
        std::size_t miejsce = sizeof cel.bajty;
        const bool udane = iconv(konwersja, &we, &zostalo, &wy, &miejsce) != static_cast<std::size_t>(-1)
            && wy != cel.bajty;
        iconv(konwersja, nullptr, nullptr, nullptr, nullptr);
        cel.dlugosc = static_cast<unsigned char>(wy - cel.bajty);
        return udane;
    }

    bool zapiszPrzelozone(const char* dane, std::size_t dlugosc)
    {
        char wynik[rozmiar];
        std::size_t ile = 0;
        for (const char* p = dane; p != dane + dlugosc; ++p) {
            if (ile + sizeof(Znak) > sizeof wynik) {
                if (!zapisz(wynik, ile))
                    return false;
                ile = 0;
            }
            const auto kod = static_cast<unsigned char>(*p);
            if (kod < 0x80) {
                wynik[ile++] = *p;
                continue;
            }
            const Znak& znak = wysokie[kod - 0x80];
            std::memcpy(wynik + ile, znak.bajty, znak.dlugosc);
            ile += znak.dlugosc;
        }
        return zapisz(wynik, ile);
    }

    bool przeklad = false;
    Znak wysokie[128]{};
};

Wyjscie wyjscie;
std::streambuf* wyjscieStandardowe = nullptr;

void przywrocTerminal()
{
    if (surowy)
        tcsetattr(STDIN_FILENO, TCSANOW, &zastany);
    if (tytulUstawiony)
        zapisz(przywrocenieTytulu, sizeof przywrocenieTytulu - 1);
}

void wlaczSurowy()
{
    tcsetattr(STDIN_FILENO, TCSANOW, &surowe);
    surowy = 1;
}

void wylaczSurowy()
{
    tcsetattr(STDIN_FILENO, TCSANOW, &zastany);
    surowy = 0;
}

// Ends the game with the signal's own status once the terminal is as it was:
// the signal, raised again, is delivered as the handler returns.
extern "C" void poSygnale(int numer)
{
    przywrocTerminal();
    std::signal(numer, SIG_DFL);
    std::raise(numer);
}

// Ctrl-Z in a key wait: the shell gets its terminal back in its usual mode,
// and fg returns to the same wait.
extern "C" void poZatrzymaniu(int)
{
    const int blad = errno;
    const bool wKlawiszu = surowy;
    if (wKlawiszu)
        tcsetattr(STDIN_FILENO, TCSANOW, &zastany);
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t zatrzymanie;
    sigemptyset(&zatrzymanie);
    sigaddset(&zatrzymanie, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &zatrzymanie, nullptr);
    std::raise(SIGTSTP);
    std::signal(SIGTSTP, poZatrzymaniu);
    if (wKlawiszu)
        tcsetattr(STDIN_FILENO, TCSANOW, &surowe);
    errno = blad;
}

// A signal its starter ignored stays ignored, as for nohup or a background job.
void przechwyc(int numer, void (*obsluga)(int))
{
    struct sigaction dzialanie {};
    sigaction(numer, nullptr, &dzialanie);
    if (dzialanie.sa_handler == SIG_IGN)
        return;
    dzialanie.sa_handler = obsluga;
    sigemptyset(&dzialanie.sa_mask);
    dzialanie.sa_flags = SA_RESTART;
    sigaction(numer, &dzialanie, nullptr);
}

// One byte of a key that sends several, if it comes in time.
int dalszyBajt()
{
    pollfd czekanie{STDIN_FILENO, POLLIN, 0};
    unsigned char bajt = 0;
    if (poll(&czekanie, 1, 50) <= 0 || ::read(STDIN_FILENO, &bajt, 1) != 1)
        return -1;
    return bajt;
}

// The rest of an escape sequence (arrows, function keys, Alt) or of a UTF-8
// character, so none of it reaches the next number read.
void dokonczKlawisz(unsigned char pierwszy)
{
    if (pierwszy == 0x1B) {
        int bajt = dalszyBajt();
        if (bajt == '[') {
            do
                bajt = dalszyBajt();
            while (bajt != -1 && (bajt < 0x40 || bajt > 0x7E));
        } else if (bajt == 'O') {
            dalszyBajt();
        }
        return;
    }
    if (!klawiszeUtf8)
        return;
    int dalsze = pierwszy >= 0xF0 ? 3 : pierwszy >= 0xE0 ? 2 : pierwszy >= 0xC0 ? 1 : 0;
    while (dalsze-- > 0 && dalszyBajt() != -1) {
    }
}

// False when the terminal has gone away.
bool przeczytajKlawisz()
{
    unsigned char pierwszy = 0;
    ssize_t przeczytane = 0;
    do
        przeczytane = ::read(STDIN_FILENO, &pierwszy, 1);
    while (przeczytane < 0 && errno == EINTR);
    if (przeczytane != 1)
        return false;
    dokonczKlawisz(pierwszy);
    return true;
}

} // namespace

void przygotujKonsole()
{
    std::ios::sync_with_stdio(false);
    std::signal(SIGPIPE, SIG_DFL);
    terminalWyjscia = isatty(STDOUT_FILENO);
    terminalWejscia = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &zastany) == 0;
    if (terminalWyjscia || terminalWejscia)
        setlocale(LC_CTYPE, "");
    klawiszeUtf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    if (terminalWyjscia)
        wyjscie.przekladaj();
    wyjscieStandardowe = std::cout.rdbuf(&wyjscie);
    if (terminalWejscia) {
        surowe = zastany;
        surowe.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        surowe.c_cc[VMIN] = 1;
        surowe.c_cc[VTIME] = 0;
        przechwyc(SIGTSTP, poZatrzymaniu);
    }
    przechwyc(SIGINT, poSygnale);
    przechwyc(SIGTERM, poSygnale);
    przechwyc(SIGHUP, poSygnale);
}

void zamknijKonsole()
{
    std::cout.flush();
    przywrocTerminal();
    tytulUstawiony = 0;
    std::cout.rdbuf(wyjscieStandardowe);
}

void wyczyscEkran()
{
    // The scrollback goes too, or scrolling back would beat the
    // memory-training mode.
    std::cout << (terminalWyjscia ? "\033[H\033[2J\033[3J" : "\f");
}

void czekajNaKlawisz()
{
    std::cout.flush();
    if (!terminalWejscia)
        return;
    wlaczSurowy();
    const bool nacisniety = przeczytajKlawisz();
    wylaczSurowy();
    if (!nacisniety)
        std::cin.setstate(std::ios::eofbit | std::ios::failbit);
}

void pauza(int milisekundy)
{
    std::cout.flush();
    if (milisekundy <= 0)
        return;
    timespec zostalo{milisekundy / 1000, (milisekundy % 1000) * 1000000L};
    while (nanosleep(&zostalo, &zostalo) != 0 && errno == EINTR) {
    }
}

void ustawTytul(const char* tytul)
{
    if (!terminalWyjscia)
        return;
    std::cout << "\033[22;0t\033]0;" << tytul << '\a' << std::flush;
    tytulUstawiony = 1;
}

std::uint32_t sekundyTeraz()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}
