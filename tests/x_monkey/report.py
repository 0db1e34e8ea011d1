"""The figures of a run: actions, pastes and their sizes, restarts, pings."""

MB = 1_000_000


class Figures:
    def __init__(self):
        self.actions = 0
        self.pastes = 0           # Ctrl+V, Shift+Insert and middle clicks
        self.restarts = 0
        self.off_the_bus = 0      # starts that never showed on the accessibility bus
        self.bus_stalls = 0       # walks that the bus left unanswered while the windows answered
        self.pings = 0
        self.slowest_ping = 0.0
        self.walks = 0
        self.slowest_walk = 0.0

    def count(self, line):
        self.actions += 1
        if any(paste in line for paste in ("key ctrl+v", "key shift+Insert", "button 2 in the box")):
            self.pastes += 1

    def ping(self, slowest, answers):
        self.pings += answers
        self.slowest_ping = max(self.slowest_ping, slowest)

    def walk(self, seconds):
        self.walks += 1
        self.slowest_walk = max(self.slowest_walk, seconds)

    def summary(self, selections, starts):
        served = selections.served_sizes
        big = [size for size in served if size >= MB]
        offered_big = [size for size in selections.offered_sizes if size >= MB]
        return "\n".join([
            f"actions: {self.actions}",
            f"pastes asked for (Ctrl+V, Shift+Insert, middle click): {self.pastes}",
            f"texts offered: {len(selections.offered_sizes)}, of 1 MB or more: {len(offered_big)}",
            f"texts served to the program: {len(served)}, of 1 MB or more: {len(big)}"
            + (f" ({min(big) / MB:.1f} to {max(big) / MB:.1f} MB)" if big else "")
            + f", {sum(served) / MB:.1f} MB in all",
            f"texts read from the program's selections: {len(selections.read_sizes)}, largest "
            f"{max(selections.read_sizes, default=0) / MB:.1f} MB",
            f"starts: {starts}, restarts after an exit: {self.restarts}, starts never on the "
            f"accessibility bus (ended and started again): {self.off_the_bus}",
            f"pings answered: {self.pings}, slowest: {self.slowest_ping * 1000:.0f} ms",
            f"walks of the controls over the accessibility bus: {self.walks}, slowest: "
            f"{self.slowest_walk * 1000:.0f} ms, left unanswered by the bus: {self.bus_stalls}",
        ])
