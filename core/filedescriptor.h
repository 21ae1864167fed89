#pragma once

#include <utility>

#include <unistd.h>

// An open file descriptor that closes itself: one owner, moved, never
// copied. Closing is left to the owner's end; a caller that must know
// whether the close succeeded (a written file) calls close() itself.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_fd, -1));
        return *this;
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    // Closes the descriptor now and tells whether the system took it
    // without an error (a delayed write error shows here on some file
    // systems). The descriptor is gone either way.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd = -1;
};
