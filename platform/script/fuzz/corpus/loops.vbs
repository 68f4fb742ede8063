Dim a(2)
For i = 0 To 2 : a(i) = i * 2 : Next
If a(1) > 1 Then x = "s" Else x = "n"
