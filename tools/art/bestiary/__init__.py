"""The monsters, the pet and the mount, grouped by where they are met."""
