"""The one humanoid rig, with the bodies that wear it and the clips that move it."""
