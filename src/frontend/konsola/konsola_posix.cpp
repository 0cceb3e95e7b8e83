// SPDX-License-Identifier: MIT
// Console services on a POSIX terminal, or on the pipes and files that stand
// in for one when the game is scripted.
//
// The control sequences written to a terminal, and none at all when TERM is
// dumb or empty, since such a terminal shows them as they are:
//   ESC [ H  ESC [ 2 J     cursor home and screen erased: the clear.
//   ESC [ 3 J              the scrollback erased too, or scrolling back would
//                          beat the memory-training mode.
//   ESC [ 22 ; 0 t         the terminal's own title saved on its title stack.
//   ESC ] 0 ; title BEL    the game's title set.
//   ESC [ 23 ; 0 t         the saved title given back, at exit and on a signal.
//
// Sections: the state; reads and writes; raw mode and signals; messages; the
// standard streams; keys; the console functions. Each uses only those above
// it.
#include "konsola.h"

#include "bufor_wejscia.h"
#include "bufor_wyjscia.h"
#include "klawisz.h"
#include "komunikaty.h"
#include "przeklad.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>

#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// ---- The state ------------------------------------------------------------

bool terminalWyjscia = false;
bool terminalWejscia = false;
// The terminal takes control sequences.
bool sekwencje = false;
// Read by the signal handlers: what there is to undo.
volatile std::sig_atomic_t tytulUstawiony = 0;
volatile std::sig_atomic_t surowy = 0;
termios zastany{};
termios surowe{};
// The reason standard input failed, said at exit; 0 while it has not.
int bladOdczytu = 0;
// The terminal has hung up: its input has ended, and what is written to it
// goes nowhere.
bool rozlaczony = false;
// The streams' own buffers, given back at exit.
std::streambuf* wyjscieStandardowe = nullptr;
std::streambuf* wejscieStandardowe = nullptr;

const char przywrocenieTytulu[] = "\033[23;0t";

// ---- Reads and writes -----------------------------------------------------

// A non-blocking descriptor that is not ready yet is waited for, not spun on.
void czekajNa(int deskryptor, short zdarzenie)
{
    pollfd czekanie{deskryptor, zdarzenie, 0};
    while (poll(&czekanie, 1, -1) < 0 && errno == EINTR) {
    }
}

// read(2) of standard input, retrying what is no failure: a signal, or a
// non-blocking descriptor with nothing yet. 0 at the end, -1 with errno.
ssize_t czytaj(void* cel, std::size_t ile)
{
    for (;;) {
        const ssize_t przeczytane = ::read(STDIN_FILENO, cel, ile);
        if (przeczytane >= 0)
            return przeczytane;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            czekajNa(STDIN_FILENO, POLLIN);
        else if (errno != EINTR)
            return -1;
    }
}

// A failed read is said at exit; not so a terminal that has hung up, which
// Linux reports as EIO: that is the keyboard's end, as Ctrl-D is.
void zapamietajBladOdczytu(int blad)
{
    if (terminalWejscia && blad == EIO)
        rozlaczony = true;
    else
        bladOdczytu = blad;
}

// What one write left: a part not taken, a signal, or a non-blocking
// descriptor that is full; false with errno on a failure.
[[gnu::noinline]] bool zapiszReszte(const char* dane, std::size_t ile, ssize_t zapisane, int deskryptor)
{
    for (;;) {
        if (zapisane < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            czekajNa(deskryptor, POLLOUT);
        else if (zapisane < 0 && errno != EINTR)
            return false;
        else if (zapisane == 0 && ile > 0)
            return false;
        else if (zapisane > 0) {
            dane += zapisane;
            ile -= static_cast<std::size_t>(zapisane);
        }
        if (ile == 0)
            return true;
        zapisane = ::write(deskryptor, dane, ile);
    }
}

// All of it to the descriptor (standard output unless said), or false with
// errno. Written whole at once, as nearly always, it costs one call.
inline bool zapisz(const char* dane, std::size_t ile, int deskryptor = STDOUT_FILENO)
{
    if (ile == 0)
        return true;
    const ssize_t zapisane = ::write(deskryptor, dane, ile);
    return static_cast<std::size_t>(zapisane) == ile || zapiszReszte(dane, ile, zapisane, deskryptor);
}

// ---- Raw mode and signals -------------------------------------------------

// Raw mode is the key wait's alone: no line editing and no echo, but ISIG
// kept, so that Ctrl-C and Ctrl-Z still reach the game as signals, and
// OPOST, so that the game's line ends still come out as CR LF.
termios surowyTryb(const termios& tryb)
{
    termios wynik = tryb;
    wynik.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    wynik.c_cc[VMIN] = 1;
    wynik.c_cc[VTIME] = 0;
    return wynik;
}

// TCSANOW, not TCSAFLUSH: a flush would drop what was typed together with
// the key, a choice for the menu among it. The flag first: a signal between
// the two then finds raw mode to undo.
void wlaczSurowy()
{
    surowy = 1;
    tcsetattr(STDIN_FILENO, TCSANOW, &surowe);
}

void wylaczSurowy()
{
    tcsetattr(STDIN_FILENO, TCSANOW, &zastany);
    surowy = 0;
}

// The title given back by a signal handler, with a second at most for it: a
// terminal that reads nothing (a stalled ssh session at shutdown) must not
// keep the signal from ending the game. Each write waits for room first,
// and the descriptor is never made non-blocking: it is the shell's too,
// and nothing of the game's may be left on it, not even by SIGKILL. The
// second counts from the signal, not from each wait, so that a terminal
// taking the sequence a few bytes at a time cannot stretch it. No test here
// can show that: a Linux pseudo-terminal that reads a single byte of a full
// buffer takes the sequence's seven bytes whole, in one write.
void przywrocTytulNaCzas()
{
    constexpr long limitMs = 1000;
    timespec poczatek{};
    clock_gettime(CLOCK_MONOTONIC, &poczatek);
    const char* dane = przywrocenieTytulu;
    std::size_t ile = sizeof przywrocenieTytulu - 1;
    while (ile > 0) {
        timespec teraz{};
        clock_gettime(CLOCK_MONOTONIC, &teraz);
        const long uplynelo = (teraz.tv_sec - poczatek.tv_sec) * 1000 + (teraz.tv_nsec - poczatek.tv_nsec) / 1000000;
        pollfd miejsce{STDOUT_FILENO, POLLOUT, 0};
        const int gotowe = uplynelo < limitMs ? poll(&miejsce, 1, static_cast<int>(limitMs - uplynelo)) : 0;
        if (gotowe == 0 || (gotowe < 0 && errno != EINTR) || (miejsce.revents & (POLLERR | POLLHUP | POLLNVAL)))
            break;
        if (gotowe < 0)
            continue;
        const ssize_t zapisane = ::write(STDOUT_FILENO, dane, ile);
        if (zapisane < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (zapisane > 0) {
            dane += zapisane;
            ile -= static_cast<std::size_t>(zapisane);
        }
    }
}

// The terminal's modes and, unless it has hung up, its title as they were;
// naCzas in a signal handler, which must not wait on the terminal for ever.
// Raw mode is undone once: a stop and a continue inside the handler's wait
// must not put it back. In a handler, a game that is no longer in the
// terminal's foreground (killed while stopped in the background) leaves
// the modes to whoever has the terminal now.
void przywrocTerminal(bool naCzas = false)
{
    if (surowy && (!naCzas || tcgetpgrp(STDIN_FILENO) == getpgrp()))
        tcsetattr(STDIN_FILENO, TCSANOW, &zastany);
    surowy = 0;
    if (!tytulUstawiony || rozlaczony)
        return;
    if (naCzas)
        przywrocTytulNaCzas();
    else
        zapisz(przywrocenieTytulu, sizeof przywrocenieTytulu - 1);
}

// The signals that end the game.
constexpr int konczace[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The ending signals as a set.
sigset_t konczaceSygnaly()
{
    sigset_t zbior;
    sigemptyset(&zbior);
    for (const int numer : konczace)
        sigaddset(&zbior, numer);
    return zbior;
}

// With wstrzymane, the ending signals wait while the handler runs: another
// run of it inside the first would find the terminal half given back. So
// does SIGTTOU: a game killed in the background gives the title back
// without being stopped again for it.
void ustawObsluge(int numer, void (*obsluga)(int), bool wstrzymane = false)
{
    struct sigaction dzialanie {};
    dzialanie.sa_handler = obsluga;
    sigemptyset(&dzialanie.sa_mask);
    if (wstrzymane) {
        dzialanie.sa_mask = konczaceSygnaly();
        sigaddset(&dzialanie.sa_mask, SIGTTOU);
    }
    dzialanie.sa_flags = SA_RESTART;
    sigaction(numer, &dzialanie, nullptr);
}

// Ends the game with the signal's own status once the terminal is as it was:
// the signal, raised again, is delivered as the handler returns.
extern "C" void poSygnale(int numer)
{
    przywrocTerminal(true);
    ustawObsluge(numer, SIG_DFL);
    std::raise(numer);
}

// Ctrl-Z in a key wait: the shell gets its terminal back in its usual mode,
// and fg returns to the same wait. Stopped, the game has no raw mode to
// undo: a kill then finds nothing of the terminal's to set.
extern "C" void poZatrzymaniu(int)
{
    const int blad = errno;
    const bool wKlawiszu = surowy;
    if (wKlawiszu) {
        tcsetattr(STDIN_FILENO, TCSANOW, &zastany);
        surowy = 0;
    }
    ustawObsluge(SIGTSTP, SIG_DFL);
    sigset_t zatrzymanie;
    sigemptyset(&zatrzymanie);
    sigaddset(&zatrzymanie, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &zatrzymanie, nullptr);
    std::raise(SIGTSTP);
    ustawObsluge(SIGTSTP, poZatrzymaniu);
    if (wKlawiszu) {
        surowy = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &surowe);
    }
    errno = blad;
}

// A signal its starter ignored stays ignored, as for nohup or a background job.
void przechwyc(int numer, void (*obsluga)(int), bool wstrzymane = false)
{
    struct sigaction dzialanie {};
    sigaction(numer, nullptr, &dzialanie);
    if (dzialanie.sa_handler != SIG_IGN)
        ustawObsluge(numer, obsluga, wstrzymane);
}

// ---- Messages -------------------------------------------------------------

// A text of the game's, in code page 852, in the locale's character set:
// for the lines said outside the game's screen.
std::string poLokalnemu(const std::string& cp852)
{
    setlocale(LC_CTYPE, "");
    Przeklad przeklad;
    przeklad.zbuduj(nl_langinfo(CODESET));
    std::string tekst;
    przeklad.przeloz(cp852.data(), cp852.size(), tekst);
    return tekst;
}

// One line on standard error: the program, what failed and the system's
// reason, in the locale's character set like everything the player reads.
void powiedzOBledzie(const std::string& cp852, int blad)
{
    std::string linia = "kolbrat: " + poLokalnemu(cp852) + ": ";
    setlocale(LC_MESSAGES, "");
    linia += std::strerror(blad);
    linia += '\n';
    zapisz(linia.data(), linia.size(), STDERR_FILENO);
}

// Output that cannot be written is a game played blind: it ends here, with
// the terminal given back, as standard tools end.
[[noreturn]] void zakonczPoBledzieZapisu(int blad)
{
    przywrocTerminal();
    powiedzOBledzie(nieMoznaPisac(), blad);
    _exit(1);
}

// ---- The standard streams -------------------------------------------------

// Standard output. The game writes code page 852; a terminal gets each byte
// above ASCII in its own character set, a pipe gets the bytes unchanged.
class Wyjscie : public BuforWyjscia {
public:
    void przekladaj()
    {
        przeklad.zbuduj(nl_langinfo(CODESET));
        przekladany = true;
    }

protected:
    // A terminal that hangs up while the game writes (EIO, when its
    // SIGHUP was ignored) ends the game as the end of input does; the rest
    // of what the game writes is dropped.
    bool wypisz(const char* dane, std::size_t ile) override
    {
        if (rozlaczony && terminalWyjscia)
            return true;
        if (przekladany ? zapiszPrzelozone(dane, ile) : zapisz(dane, ile))
            return true;
        if (!(terminalWyjscia && errno == EIO))
            zakonczPoBledzieZapisu(errno);
        rozlaczony = true;
        return true;
    }

private:
    // Into a text kept from one write to the next, so that after the first
    // it needs no memory of its own.
    bool zapiszPrzelozone(const char* dane, std::size_t dlugosc)
    {
        przelozone.clear();
        przeklad.przeloz(dane, dlugosc, przelozone);
        return zapisz(przelozone.data(), przelozone.size());
    }

    Przeklad przeklad;
    std::string przelozone;
    bool przekladany = false;
};

// Standard input. A read that fails ends the input as its end does, and is
// said at exit.
class Wejscie : public BuforWejscia<65536> {
protected:
    std::size_t wczytaj(char* cel, std::size_t miejsce) override
    {
        if (bladOdczytu != 0 || rozlaczony)
            return 0;
        const ssize_t przeczytane = czytaj(cel, miejsce);
        if (przeczytane < 0)
            zapamietajBladOdczytu(errno);
        return przeczytane > 0 ? static_cast<std::size_t>(przeczytane) : 0;
    }
};

Wyjscie wyjscie;
Wejscie wejscie;

// ---- Keys -----------------------------------------------------------------

// A key's further bytes come together with its first, or a few milliseconds
// behind over a slow line.
bool dalszeBajtyWDrodze()
{
    pollfd czekanie{STDIN_FILENO, POLLIN, 0};
    return poll(&czekanie, 1, 50) > 0;
}

// One key, whole, and nothing more. What came with it (the rest of a paste,
// a second key landing in the same moment) was never echoed, since echo is
// off here; the game reads only what the player sees, so it is dropped, as
// what was typed during a pause is. False when the terminal has gone away
// or failed.
bool wezKlawisz()
{
    unsigned char bajty[64];
    ssize_t przeczytane = czytaj(bajty, sizeof bajty);
    if (przeczytane < 0)
        zapamietajBladOdczytu(errno);
    if (przeczytane <= 0)
        return false;
    // A key cut short waits a moment for its rest, or is as much as came.
    auto ile = static_cast<std::size_t>(przeczytane);
    while (dlugoscKlawisza(bajty, ile) == 0 && ile < sizeof bajty && dalszeBajtyWDrodze()) {
        przeczytane = czytaj(bajty + ile, sizeof bajty - ile);
        if (przeczytane <= 0)
            break;
        ile += static_cast<std::size_t>(przeczytane);
    }
    tcflush(STDIN_FILENO, TCIFLUSH);
    return true;
}

// A terminal that takes control sequences; a dumb one shows them as text.
bool znaSekwencje()
{
    const char* rodzaj = std::getenv("TERM");
    return rodzaj != nullptr && *rodzaj != '\0' && std::strcmp(rodzaj, "dumb") != 0;
}

} // namespace

// ---- The console functions ------------------------------------------------

void przygotujKonsole()
{
    std::ios::sync_with_stdio(false);
    // Unlike the signals below, an ignored SIGPIPE is not kept: with it
    // ignored, a reader gone away would meet a game writing on for ever
    // into a pipe nobody reads.
    ustawObsluge(SIGPIPE, SIG_DFL);
    terminalWyjscia = isatty(STDOUT_FILENO);
    terminalWejscia = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &zastany) == 0;
    sekwencje = terminalWyjscia && znaSekwencje();
    // The locale's character set: what the terminal shows, and how long a
    // key's character is.
    if (terminalWyjscia || terminalWejscia)
        setlocale(LC_CTYPE, "");
    if (terminalWyjscia)
        wyjscie.przekladaj();
    wyjscieStandardowe = std::cout.rdbuf(&wyjscie);
    wejscieStandardowe = std::cin.rdbuf(&wejscie);
    if (terminalWejscia) {
        surowe = surowyTryb(zastany);
        przechwyc(SIGTSTP, poZatrzymaniu);
    }
    for (const int numer : konczace)
        przechwyc(numer, poSygnale, true);
}

int zamknijKonsole()
{
    std::cout.flush();
    przywrocTerminal();
    tytulUstawiony = 0;
    std::cout.rdbuf(wyjscieStandardowe);
    std::cin.rdbuf(wejscieStandardowe);
    if (bladOdczytu == 0)
        return 0;
    powiedzOBledzie(nieMoznaCzytac(), bladOdczytu);
    return 1;
}

bool napiszKomunikat(const std::string& cp852, bool naBledy)
{
    const std::string tekst = poLokalnemu(cp852);
    if (zapisz(tekst.data(), tekst.size(), naBledy ? STDERR_FILENO : STDOUT_FILENO))
        return true;
    if (!naBledy)
        powiedzOBledzie(nieMoznaPisac(), errno);
    return false;
}

const char* const pomocPlatformy = nullptr;

void wyczyscEkran()
{
    std::cout << (sekwencje ? "\033[H\033[2J\033[3J" : "\f");
}

void czekajNaKlawisz()
{
    std::cout.flush();
    if (!terminalWejscia)
        return;
    wlaczSurowy();
    const bool nacisniety = wezKlawisz();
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
    // What was typed meanwhile was echoed, then wiped by the clear that
    // follows a pause; a terminal cannot show it again, so the game does not
    // read it either. A pipe or a file is never discarded from.
    if (terminalWejscia)
        tcflush(STDIN_FILENO, TCIFLUSH);
}

// The title pushed and set in one write, with the ending signals held
// over it and its flag, so that the flag says whether a title was pushed
// at whatever moment a signal comes. The terminal's room is waited for
// first with the signals let through: a terminal stopped at start-up must
// not keep one from ending the game.
void ustawTytul(const char* tytul)
{
    if (!sekwencje)
        return;
    std::cout.flush();
    const std::string sekwencja = std::string("\033[22;0t\033]0;") + tytul + '\a';
    czekajNa(STDOUT_FILENO, POLLOUT);
    const sigset_t wstrzymane = konczaceSygnaly();
    sigset_t poprzednie;
    sigprocmask(SIG_BLOCK, &wstrzymane, &poprzednie);
    const bool zapisany = zapisz(sekwencja.data(), sekwencja.size());
    const int blad = errno;
    tytulUstawiony = zapisany;
    sigprocmask(SIG_SETMASK, &poprzednie, nullptr);
    if (!zapisany)
        zakonczPoBledzieZapisu(blad);
}
